#include "platform/settings_store.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "core/translation.h"

namespace meshfold::platform {

namespace {

QString address(const std::string& section, const std::string& key) {
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(key);
}

// QSettings reads its files with a blocking open: a pipe in the place of one would stop the
// program for good. Any name of the store that is there but no regular file is given back.
QString unusableFile(const std::string& application) {
    const QString name = QString::fromStdString(application);
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        for (const QString& file :
             {folder + '/' + name + '/' + name + ".conf", folder + '/' + name + ".conf"}) {
            const QFileInfo info(file);
            if (info.exists() && !info.isFile()) return file;
        }
    }
    return {};
}

// Whether the store now holds `value`, read back afresh.
bool holds(const std::string& application, const QString& address, const std::string& value) {
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                             QString::fromStdString(application),
                             QString::fromStdString(application));
    return settings.status() == QSettings::NoError &&
           settings.value(address) == QString::fromStdString(value);
}

}  // namespace

std::string QtSettingsStore::read(const std::string& application, const std::string& section,
                                  const std::string& key, const std::string& fallback) {
    if (!unusableFile(application).isEmpty()) return fallback;
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(application), QString::fromStdString(application));
    const QVariant value = settings.value(address(section, key));
    if (!value.isValid()) return fallback;
    return value.toString().toStdString();
}

bool QtSettingsStore::write(const std::string& application, const std::string& section,
                            const std::string& key, const std::string& value, std::string& error) {
    if (const QString file = unusableFile(application); !file.isEmpty()) {
        error =
            text::arg(text::translated("Platform", "the settings file %1 is not a regular file"),
                      {file.toStdString()});
        return false;
    }
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(application), QString::fromStdString(application));
    settings.setValue(address(section, key), QString::fromStdString(value));
    settings.sync();
    switch (settings.status()) {
        case QSettings::NoError:
            return true;
        case QSettings::AccessError:
            error =
                text::arg(text::translated("Platform", "the settings file %1 cannot be written"),
                          {settings.fileName().toStdString()});
            return false;
        case QSettings::FormatError:
            // Told of a file that could not be parsed when it was opened, even once it has
            // been written anew with the value.
            if (holds(application, address(section, key), value)) return true;
            error = text::arg(text::translated("Platform", "the settings file %1 is not readable"),
                              {settings.fileName().toStdString()});
            return false;
    }
    return false;
}

}  // namespace meshfold::platform
