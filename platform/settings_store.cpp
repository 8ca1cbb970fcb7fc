#include "settings_store.h"

#include <QSettings>

namespace meshfold::platform {

namespace {

QString qt(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString address(const std::string& section, const std::string& key) {
    return qt(section) + QLatin1Char('/') + qt(key);
}

}  // namespace

std::string QtSettingsStore::read(const std::string& application, const std::string& section,
                                  const std::string& key, const std::string& fallback) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, qt(application),
                       qt(application));
    const QVariant value = settings.value(address(section, key));
    if (!value.isValid()) return fallback;
    return value.toString().toStdString();
}

bool QtSettingsStore::write(const std::string& application, const std::string& section,
                            const std::string& key, const std::string& value, std::string& error) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, qt(application),
                       qt(application));
    settings.setValue(address(section, key), qt(value));
    settings.sync();
    switch (settings.status()) {
        case QSettings::NoError:
            return true;
        case QSettings::AccessError:
            error = "the settings file " + settings.fileName().toStdString() + " cannot be written";
            return false;
        case QSettings::FormatError:
            error = "the settings file " + settings.fileName().toStdString() + " is not readable";
            return false;
    }
    return false;
}

}  // namespace meshfold::platform
