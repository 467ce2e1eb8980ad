// Any bytes as a later start's request line: the parser never fails on the
// content, and what it accepts reads back the same once written again.
#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>
#include <cstdint>
#include <cstdlib>

#include "gui/handover.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray line(reinterpret_cast<const char*>(data), qsizetype(size));
    QStringList arguments;
    if (!gui::ParseRequest(line, &arguments)) {
        if (!arguments.isEmpty()) std::abort();  // a refused request carries nothing
        return 0;
    }
    const QByteArray again = QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact);
    QStringList back;
    if (!gui::ParseRequest(again, &back) || back != arguments) std::abort();
    return 0;
}
