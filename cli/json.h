// A minimal JSON writer for noxsky: objects, arrays, numbers with 17
// significant digits (they read back to the same double) and escaped strings.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

namespace cli {

// Builds JSON text in one string with two spaces of indent per level. depth_ counts the open
// containers and first_ says whether the innermost one has no item yet; this tells item() whether
// to write a comma. Calls must nest, each begin matched by its end, and text() is complete only
// after the outer end.
class JsonWriter {
public:
    void beginObject(std::string_view key = {}) { open(key, '{'); }
    void endObject() { close('}'); }
    void beginArray(std::string_view key = {}) { open(key, '['); }
    void endArray() { close(']'); }

    void number(std::string_view key, double v) {
        item(key);
        // JSON has no NaN or infinity, so these are written as null.
        if (!std::isfinite(v)) {
            out_ += "null";
            return;
        }
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.17g", v);
        out_ += buf;
    }
    void string(std::string_view key, std::string_view v) {
        item(key);
        quote(v);
    }
    void boolean(std::string_view key, bool v) {
        item(key);
        out_ += v ? "true" : "false";
    }

    const std::string& text() const { return out_; }

private:
    void open(std::string_view key, char c) {
        item(key);
        out_ += c;
        first_ = true;
        ++depth_;
    }
    // An empty container closes on the same line as "{}" or "[]". Setting first_ afterwards makes
    // its next sibling get a comma.
    void close(char c) {
        --depth_;
        if (!first_) newline();
        out_ += c;
        first_ = false;
    }
    // The comma and newline are written only inside a container; keys are omitted for array
    // elements, which pass an empty key.
    void item(std::string_view key) {
        if (depth_ > 0) {
            if (!first_) out_ += ',';
            newline();
        }
        first_ = false;
        if (!key.empty()) {
            quote(key);
            out_ += ": ";
        }
    }
    void newline() {
        out_ += '\n';
        out_.append(2 * depth_, ' ');
    }
    void quote(std::string_view v) {
        out_ += '"';
        for (char c : v) {
            switch (c) {
            case '"': out_ += "\\\""; break;
            case '\\': out_ += "\\\\"; break;
            case '\n': out_ += "\\n"; break;
            case '\r': out_ += "\\r"; break;
            case '\t': out_ += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out_ += buf;
                } else {
                    out_ += c;
                }
            }
        }
        out_ += '"';
    }

    std::string out_;
    int depth_ = 0;
    bool first_ = true;
};

}  // namespace cli
