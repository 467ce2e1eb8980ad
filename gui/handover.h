// A later start of the program hands its request (its command line) to the
// running one over a local socket in the user's private runtime folder
// (SingleInstance::RuntimeFolder, 0700). One line of JSON each way: the
// arguments, then {"ok": true} or {"ok": false, "error": "..."}.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QLocalServer;

namespace gui {

class HandoverServer : public QObject {
    Q_OBJECT
public:
    // Carries out a request; returns why it was refused, empty when done.
    using Handler = std::function<QString(const QStringList& arguments)>;
    explicit HandoverServer(Handler handler, QObject* parent = nullptr);
    ~HandoverServer() override;

    // Listens at <folder>/nox-<process id>.socket, reachable by this user
    // only, after removing the sockets there of processes that are gone;
    // false with the reason. The socket is removed when the server goes.
    bool listen(const QString& folder, QString* why);
    QString address() const;

private:
    void serve();

    Handler handler_;
    QLocalServer* server_ = nullptr;
};

// Removes from `folder` the sockets nox-<id>.socket of this user whose
// process is gone (a program killed without its end); returns how many.
int RemoveStaleSockets(const QString& folder);

// The request line of a later start: a JSON array of strings. False when it
// is anything else.
bool ParseRequest(const QByteArray& line, QStringList* arguments);

enum class Handover { Done, Refused, Unreachable, NoAnswer };

// Sends the arguments to the program listening at `address` and waits for its
// answer. Refused: `message` holds the running program's reason;
// Unreachable: why the request could not be sent; NoAnswer: it was sent but
// no answer came in time. A socket that is not this user's own, or
// lies in a folder others can enter, is never used.
Handover SendRequest(const QString& address, const QStringList& arguments, int timeoutMs, QString* message);

}  // namespace gui
