/*
 * Carries a later start's command line to the running program. HandoverServer::listen opens a
 * user-only local socket named after the process id. serve reads one JSON line per client, runs
 * the handler and writes one reply line. SendRequest is the client side: it checks the socket's
 * owner and folder, connects, sends the line and reads the answer, while ParseRequest and answer
 * define the two line formats.
 */
#include "gui/handover.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace gui {
namespace {

// The limit on a request line: a client whose buffered bytes pass it without a line end is
// aborted.
constexpr qint64 kMaxRequestBytes = 64 * 1024;
constexpr int kRequestTimeoutMs = 5000;  // a client that sends nothing is dropped

QByteArray answer(const QString& refusal) {
    // "ok" is true exactly when the refusal is empty, and "error" is added only for a refusal. For
    // example, answer("") gives {"ok":true} followed by a newline.
    QJsonObject o{{QStringLiteral("ok"), refusal.isEmpty()}};
    if (!refusal.isEmpty()) o.insert(QStringLiteral("error"), refusal);
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

// The socket and its folder belong to this user, and only this user can
// enter the folder.
QString checkAddress(const QString& address) {
    struct stat st {};
    // lstat does not follow links, so a folder reached through a symbolic link fails S_ISDIR. Mode
    // 0700 passes the 077 mask test, while 0750 fails it.
    const QByteArray folder = QFile::encodeName(QFileInfo(address).absolutePath());
    if (::lstat(folder.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() ||
        (st.st_mode & 077) != 0)
        return QStringLiteral("%1 is not a private folder of this user's").arg(QString::fromLocal8Bit(folder));
    if (::lstat(QFile::encodeName(address).constData(), &st) != 0 || !S_ISSOCK(st.st_mode) ||
        st.st_uid != ::geteuid())
        return QStringLiteral("%1 is not a socket of this user's").arg(QDir::toNativeSeparators(address));
    return {};
}

}  // namespace

int RemoveStaleSockets(const QString& folder) {
    // The id has one to ten digits and no leading zero, so it always fits in qint64. Ids beyond
    // pid_t and this process's own id are then skipped.
    static const QRegularExpression kName(QStringLiteral("^nox-([1-9][0-9]{0,9})\\.socket$"));
    int removed = 0;
    const QStringList names = QDir(folder).entryList(QDir::System | QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        const QRegularExpressionMatch m = kName.match(name);
        if (!m.hasMatch()) continue;
        bool ok = false;
        const qint64 pid = m.captured(1).toLongLong(&ok);
        if (!ok || pid > std::numeric_limits<pid_t>::max() || pid == qint64(::getpid())) continue;
        // Only a process that does not exist leaves its socket unanswered for
        // good; a live one (even of another user) keeps it.
        if (::kill(pid_t(pid), 0) == 0 || errno != ESRCH) continue;
        const QByteArray path = QFile::encodeName(QDir(folder).filePath(name));
        struct stat st {};
        // The name is checked again before unlink: only a socket owned by this user is removed,
        // never a file or link that merely matches the pattern.
        if (::lstat(path.constData(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == ::geteuid() &&
            ::unlink(path.constData()) == 0)
            ++removed;
    }
    return removed;
}

bool ParseRequest(const QByteArray& line, QStringList* arguments) {
    arguments->clear();
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
    // A parse error or any document other than an array, such as an object, rejects the whole
    // request.
    if (error.error != QJsonParseError::NoError || !doc.isArray()) return false;
    const QJsonArray array = doc.array();
    for (const QJsonValue& v : array) {
        if (!v.isString()) {
            // One non-string element clears what was gathered, so a false return always leaves
            // arguments empty.
            arguments->clear();
            return false;
        }
        *arguments << v.toString();
    }
    return true;
}

HandoverServer::HandoverServer(Handler handler, QObject* parent) : QObject(parent), handler_(std::move(handler)) {}

HandoverServer::~HandoverServer() {
    if (server_) server_->close();
}

QString HandoverServer::address() const { return server_ ? server_->fullServerName() : QString(); }

bool HandoverServer::listen(const QString& folder, QString* why) {
    // listen may be called again: the previous server is deleted before the new one is made.
    delete server_;
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    RemoveStaleSockets(folder);
    const QString name = QDir(folder).filePath(QStringLiteral("nox-%1.socket").arg(qint64(::getpid())));
    // A socket of the same name is left from an earlier process with this id.
    if (!server_->listen(name) && server_->serverError() == QAbstractSocket::AddressInUseError) {
        // removeServer deletes the leftover socket file, then one more listen is tried; its result
        // is judged by isListening below.
        QLocalServer::removeServer(name);
        server_->listen(name);
    }
    if (!server_->isListening()) {
        if (why) *why = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(name), server_->errorString());
        delete server_;
        server_ = nullptr;
        return false;
    }
    // The signal is connected only after a successful listen, so serve never runs with a null
    // server_.
    connect(server_, &QLocalServer::newConnection, this, &HandoverServer::serve);
    return true;
}

void HandoverServer::serve() {
    // Drains every pending connection, since a single newConnection signal can stand for several
    // clients.
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // The timer is parented to the socket, so it goes with it; a client still connected after
        // five seconds is aborted.
        QTimer::singleShot(kRequestTimeoutMs, socket, [socket] { socket->abort(); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                // Without a complete line, more than 64 KiB of buffered bytes aborts the client;
                // fewer bytes simply wait for more data.
                if (socket->bytesAvailable() > kMaxRequestBytes) socket->abort();
                return;
            }
            QStringList arguments;
            const bool valid = ParseRequest(socket->readLine(kMaxRequestBytes + 1), &arguments);
            // Answer only once: later bytes of the same client are ignored.
            disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
            // The handler runs only for a readable request; otherwise the fixed refusal is sent.
            const QString refusal = valid ? handler_(arguments) : QStringLiteral("the request is not readable");
            socket->write(answer(refusal));
            socket->flush();
            socket->disconnectFromServer();
        });
    }
}

Handover SendRequest(const QString& address, const QStringList& arguments, int timeoutMs, QString* message) {
    message->clear();
    // The owner and folder checks come before any connection, so a socket that fails them is never
    // connected to.
    if (const QString why = checkAddress(address); !why.isEmpty()) {
        *message = why;
        return Handover::Unreachable;
    }
    QLocalSocket socket;
    socket.connectToServer(address);
    if (!socket.waitForConnected(timeoutMs)) {
        *message = socket.errorString();
        return Handover::Unreachable;
    }
    socket.write(QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact) + '\n');
    if (!socket.waitForBytesWritten(timeoutMs)) {
        *message = socket.errorString();
        return Handover::NoAnswer;
    }
    // Each wait gets the full timeoutMs, so a reply arriving in pieces can take longer in total.
    // On oversize the loop stops, and a partial line then parses as no object, which counts as a
    // refusal.
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs)) {
            *message = QStringLiteral("the running program did not answer");
            return Handover::NoAnswer;
        }
        if (socket.bytesAvailable() > kMaxRequestBytes) break;
    }
    // An unreadable reply gives an empty object, so "ok" reads false and the result is Refused
    // with the generic message.
    const QJsonObject reply = QJsonDocument::fromJson(socket.readLine(kMaxRequestBytes)).object();
    if (reply.value(QStringLiteral("ok")).toBool()) return Handover::Done;
    *message = reply.value(QStringLiteral("error")).toString();
    if (message->isEmpty()) *message = QStringLiteral("the running program gave no answer it could read");
    return Handover::Refused;
}

}  // namespace gui
