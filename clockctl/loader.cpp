/*
 * Finds control plugins by scanning folders for libraries whose Qt plugin metadata carries the
 * factory IID and lists the requested ProgID, then asks the first match's factory for a control.
 * Each control made here is tagged with a dynamic property holding its ProgID, which
 * ShowPropertyPage later uses to find the factory again. The property setters and the persistence,
 * time-source and redraw calls reach the control only through Qt's meta-object system, by property
 * name or invokable method name. A user-facing message is built only when the caller passes an
 * error string.
 */
#include "horadial/loader.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QLibrary>
#include <QtCore/QMetaObject>
#include <QtCore/QPluginLoader>
#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>

#if defined(HORADIAL_PLUGINS_FROM_LIBDIR)
#include <dlfcn.h>
#endif

#include "horadial/controlfactory.h"

namespace horadial {

namespace {

// Dynamic property set on every control that CreateControl returns; factoryOf reads it back.
constexpr char kProgIdProperty[] = "_horadial_progid";

// Works on metadata alone, before the library is loaded: the IID must match exactly, then the
// ProgIDs array under "MetaData" is compared case-insensitively, so "dialwork.multiclock" finds
// "Dialwork.MultiClock".
bool pluginHasProgId(const QJsonObject& meta, const QString& progId) {
    if (meta.value(QLatin1String("IID")).toString() != QLatin1String(HoradialControlFactory_iid)) return false;
    const QJsonArray ids = meta.value(QLatin1String("MetaData")).toObject().value(QLatin1String("ProgIDs")).toArray();
    for (const auto& id : ids)
        if (id.toString().compare(progId, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Finds and loads the factory for `progId`; the plugin stays loaded.
ControlFactoryInterface* findFactory(const QString& progId, const QStringList& paths, QString* error) {
    // Plugins that advertised the ProgID but failed to load; whether any exist decides which of
    // the two messages below is built.
    QStringList problems;
    for (const QString& path : paths) {
        QDir dir(path);
        // A missing folder is skipped quietly but still appears in the "No plugin registers it"
        // message.
        if (!dir.exists()) continue;
        const QStringList files = dir.entryList(QDir::Files);
        for (const QString& file : files) {
            // isLibrary judges by the file name's suffix, so other files are never opened.
            if (!QLibrary::isLibrary(file)) continue;
            QPluginLoader loader(dir.absoluteFilePath(file));
            if (!pluginHasProgId(loader.metaData(), progId)) continue;
            QObject* instance = loader.instance();
            // The first factory found wins, so folders earlier in `paths` take precedence over
            // later ones.
            if (auto* factory = qobject_cast<ControlFactoryInterface*>(instance)) return factory;
            // A plugin that advertises the ProgID but cannot be loaded, or does not implement the
            // interface, is recorded and the search goes on.
            problems << QStringLiteral("%1: %2").arg(loader.fileName(), loader.errorString());
        }
    }
    // Lines are joined with "\r\n"; load failures, when any, are listed instead of the searched
    // folders.
    if (error) {
        *error = QStringLiteral("The control \"%1\" is not available.").arg(progId);
        if (!problems.isEmpty())
            *error += QStringLiteral("\r\nIts plugin could not be loaded:\r\n") + problems.join(QStringLiteral("\r\n"));
        else
            *error += QStringLiteral("\r\nNo plugin registers it in:\r\n") +
                      (paths.isEmpty() ? QStringLiteral("(no folders)") : paths.join(QStringLiteral("\r\n")));
    }
    return nullptr;
}

// Returns nullptr for a control without the tag, such as one built directly from the class rather
// than through CreateControl; the search uses the default paths, not those the control was created
// with.
ControlFactoryInterface* factoryOf(QObject* control) {
    if (!control) return nullptr;
    const QString progId = control->property(kProgIdProperty).toString();
    if (progId.isEmpty()) return nullptr;
    return findFactory(progId, ControlSearchPaths(), nullptr);
}

// setProperty on an undeclared name would add a dynamic property to the control; checking the
// meta-object first makes an unknown name a plain false with nothing added.
bool setProp(QObject* control, const char* name, const QVariant& value) {
    if (!control || control->metaObject()->indexOfProperty(name) < 0) return false;
    return control->setProperty(name, value);
}

}  // namespace

// `add` cleans each path and drops repeats, so "/app/./plugins/x" and "/app/plugins/x" count as
// one folder and keep the place of the first.
QStringList ControlSearchPaths() {
    QStringList paths;
    auto add = [&](const QString& p) {
        const QString clean = QDir::cleanPath(p);
        if (!paths.contains(clean)) paths << clean;
    };
    // The program folder is only known once a QCoreApplication exists; without one the first
    // entries are left out.
    if (QCoreApplication::instance()) {
        const QString programDir = QCoreApplication::applicationDirPath();
        add(programDir + QStringLiteral("/plugins/" HORADIAL_PLUGIN_FOLDER));
#if defined(HORADIAL_PLUGINS_FROM_BINDIR)
        add(programDir + QStringLiteral("/" HORADIAL_PLUGINS_FROM_BINDIR "/" HORADIAL_PLUGIN_FOLDER));
#endif
    }
#if defined(HORADIAL_PLUGINS_FROM_LIBDIR)
    // The installed loader library: the plugin folder of its own prefix.
    static const char anchor = 0;
    // dladdr on the address of a static in this library yields the file of the loaded loader
    // library; canonicalPath resolves symbolic links to its real folder.
    Dl_info self{};
    if (dladdr(&anchor, &self) && self.dli_fname) {
        const QString libDir = QFileInfo(QFile::decodeName(self.dli_fname)).canonicalPath();
        if (!libDir.isEmpty()) add(libDir + QStringLiteral("/" HORADIAL_PLUGINS_FROM_LIBDIR "/" HORADIAL_PLUGIN_FOLDER));
    }
#endif
    // Appended last, so any folder already added keeps its earlier place.
    for (const QString& lib : QCoreApplication::libraryPaths()) add(lib + QStringLiteral("/" HORADIAL_PLUGIN_FOLDER));
    return paths;
}

// Same as the overload below with the default search folders.
QWidget* CreateControl(const QString& progId, QWidget* parent, QString* error) {
    return CreateControl(progId, ControlSearchPaths(), parent, error);
}

QWidget* CreateControl(const QString& progId, const QStringList& searchPaths, QWidget* parent, QString* error) {
    // findFactory fills `error` itself when nothing is found.
    ControlFactoryInterface* factory = findFactory(progId, searchPaths, error);
    if (!factory) return nullptr;
    // A factory may still decline a ProgID that its metadata listed.
    QWidget* control = factory->CreateControl(progId, parent);
    if (!control) {
        if (error) *error = QStringLiteral("The control \"%1\" could not be created.").arg(progId);
        return nullptr;
    }
    // Stores the ProgID as the caller spelled it; the later lookup compares case-insensitively.
    control->setProperty(kProgIdProperty, progId);
    // Cleared on success so a message left from an earlier failed call does not remain.
    if (error) error->clear();
    return control;
}

bool SetLongitude(QObject* control, double degreesWest) {
    // The value is narrowed to float before it is handed over, matching the 32-bit field the
    // control keeps.
    return setProp(control, "Longitude", QVariant::fromValue(float(degreesWest)));
}

bool SetZoneTime(QObject* control, double hours) {
    return setProp(control, "ZoneTime", QVariant::fromValue(float(hours)));
}

bool SetEnabled(QObject* control, bool enabled) { return setProp(control, "Enabled", enabled); }

// An invalid QVariant for a null control or an unknown property name.
QVariant GetProperty(QObject* control, const char* name) { return control ? control->property(name) : QVariant(); }

bool ReadProperties(QObject* control, PropertyBag& bag) {
    // DirectConnection runs the method at once in the caller's thread; invokeMethod returns false
    // when the control has no invokable of that name taking exactly the type named in Q_ARG.
    return control && QMetaObject::invokeMethod(control, "ReadProperties", Qt::DirectConnection,
                                                Q_ARG(horadial::PropertyBag*, &bag));
}

bool WriteProperties(QObject* control, PropertyBag& bag) {
    return control && QMetaObject::invokeMethod(control, "WriteProperties", Qt::DirectConnection,
                                                Q_ARG(horadial::PropertyBag*, &bag));
}

bool SetTimeSource(QObject* control, TimeSource source) {
    // The source is moved into the call; the control keeps its own copy.
    return control && QMetaObject::invokeMethod(control, "SetTimeSource", Qt::DirectConnection,
                                                Q_ARG(horadial::TimeSource, std::move(source)));
}

bool Redraw(QObject* control) {
    // Returns false for an object without an invokable DrawClock.
    return control && QMetaObject::invokeMethod(control, "DrawClock", Qt::DirectConnection);
}

// Returns true once the dialog has been shown, whether the user closed it with OK or Cancel.
bool ShowPropertyPage(QWidget* control, const QString& pageName, QWidget* parent, QString* error) {
    ControlFactoryInterface* factory = factoryOf(control);
    QDialog* dialog = factory ? factory->CreatePropertyPage(pageName, {control}, parent) : nullptr;
    if (!dialog) {
        if (error) *error = QStringLiteral("The property page \"%1\" is not available.").arg(pageName);
        return false;
    }
    // The dialog deletes itself when closed, so nothing here owns it after exec().
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->exec();
    return true;
}

}  // namespace horadial
