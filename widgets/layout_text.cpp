#include "widgets/layout_text.h"

#include <QByteArray>
#include <QCoreApplication>

namespace meshfold::widgets {

QString layoutText(const char* context, std::string_view text) {
    if (text.empty()) return {};
    // A view into a table need not end where its text does.
    const QByteArray source(text.data(), static_cast<qsizetype>(text.size()));
    return QCoreApplication::translate(context, source.constData());
}

}  // namespace meshfold::widgets
