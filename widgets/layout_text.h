#pragma once

#include <QString>
#include <string_view>

namespace meshfold::widgets {

// A caption or text of a layout table as the user reads it: translated under `context`, the
// name the table marks its texts with (QT_TRANSLATE_NOOP), or as written where there is no
// translation.
QString layoutText(const char* context, std::string_view text);

}  // namespace meshfold::widgets
