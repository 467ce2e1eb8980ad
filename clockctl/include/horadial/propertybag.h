#pragma once
// A property bag: the key-value store a host owns and hands to a control to
// read or write its persistent properties. WriteProperty leaves out a value
// equal to its default; ReadProperty returns the default for a missing key.
#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QVariant>

namespace horadial {

class PropertyBag {
public:
    virtual ~PropertyBag() = default;
    virtual QVariant ReadProperty(const QString& name, const QVariant& defaultValue) = 0;
    virtual void WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue) = 0;
};

// A bag in memory that keeps its entries in the order they were written.
class MemoryPropertyBag : public PropertyBag {
public:
    using Entry = QPair<QString, QVariant>;

    QVariant ReadProperty(const QString& name, const QVariant& defaultValue) override {
        for (const Entry& e : entries_)
            if (e.first == name) return e.second;
        return defaultValue;
    }

    void WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue) override {
        remove(name);
        if (value != defaultValue) entries_.append({name, value});
    }

    void remove(const QString& name) {
        entries_.removeIf([&](const Entry& e) { return e.first == name; });
    }
    void set(const QString& name, const QVariant& value) {
        remove(name);
        entries_.append({name, value});
    }
    const QList<Entry>& entries() const { return entries_; }
    void clear() { entries_.clear(); }

private:
    QList<Entry> entries_;
};

}  // namespace horadial

Q_DECLARE_METATYPE(horadial::PropertyBag*)
