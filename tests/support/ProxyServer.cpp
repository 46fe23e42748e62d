/*
 * Makes a loopback server act as a proxy that demands a sign-in, and fills in the browser's dialog
 * for it. ServeAfterSignIn() judges each request by itself and sends either the challenge or the
 * real response, with no state kept between requests. The accepted name and password are fixed
 * here, so SignInWith() succeeds or is refused according to the password it is given.
 */
#include "support/ProxyServer.h"

#include "platform/kit/SignInDlg.h"

#include <QCryptographicHash>
#include <QLineEdit>
#include <QRegularExpression>

QString ProxyNameOf(const CLoopbackServer& server)
{
    return QString("127.0.0.1:%1").arg(server.Port());
}

namespace {

QByteArray Md5(const QByteArray& text)
{
    return QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex();
}

// Whether the answer to the nonce "n1" proves the password "secret" for the object requested.
bool IsDigestOfAnn(const HttpRequest& request)
{
    const QByteArray header = request.headers.value("proxy-authorization");
    if (!header.startsWith("Digest "))
        return false;
    QHash<QByteArray, QByteArray> fields;
    // Group 3 holds a quoted value without its quotes, group 2 a bare one: uri="/a" gives /a
    // through group 3, nc=00000001 comes from group 2. The test is for null, not empty, because a
    // quoted empty value does capture group 3.
    static const QRegularExpression field(R"re((\w+)=("([^"]*)"|[^,\s]*))re");
    for (const QRegularExpressionMatch& match : field.globalMatch(QString::fromLatin1(header.mid(7)))) {
        const QString value = match.captured(3).isNull() ? match.captured(2) : match.captured(3);
        fields.insert(match.captured(1).toLatin1(), value.toLatin1());
    }
    // Digest hashes name, realm and password into one value, so the "p" here must equal the realm
    // in the challenge below. The nonce and "auth" in the proof are tied to it likewise.
    const QByteArray known = Md5("ann:p:secret");
    const QByteArray asked = Md5(request.method + ':' + fields["uri"]);
    const QByteArray proof = Md5(known + ":n1:" + fields["nc"] + ':' + fields["cnonce"] + ":auth:" + asked);
    // A client may name the object by its path alone.
    const QByteArray uri = fields["uri"];
    // Every target ends with an empty string, so an empty uri has to be ruled out separately. A
    // uri of /a matches a whole address that ends in /a.
    return fields["username"] == "ann" && fields["nonce"] == "n1" && !uri.isEmpty() &&
           request.target.endsWith(uri) && fields["response"] == proof;
}

} // namespace

void ServeAfterSignIn(CLoopbackServer& proxy, const QString& path, const HttpResponse& response,
                      SignInScheme scheme)
{
    proxy.Handle(path, [response, scheme](const HttpRequest& request, QTcpSocket& socket) {
        const bool digest = scheme == SignInScheme::Digest;
        // With a page of its own, as proxies send, which a client that signs in must skip.
        const HttpResponse refusal{
            .body = "<p>Sign in first</p>",
            .status = "407 Who are you",
            .headers = {digest ? "Proxy-Authenticate: Digest realm=\"p\", nonce=\"n1\", qop=\"auth\""
                               : "Proxy-Authenticate: Basic realm=\"p\""}};
        // A request without the header compares as empty and gets the refusal, which starts the
        // sign-in.
        const bool known =
            digest ? IsDigestOfAnn(request)
                   : request.headers["proxy-authorization"] == "Basic " + QByteArray("ann:secret").toBase64();
        CLoopbackServer::Reply(socket, known ? response : refusal);
    });
}

void SignInWith(CDialogAnswerer& dialogs, const QString& password)
{
    dialogs.OnNext<CSignInDlg>([password](CSignInDlg& dialog) {
        // Relies on the dialog having the name field before the password field among its children.
        const auto fields = dialog.findChildren<QLineEdit*>();
        fields[0]->setText("ann");
        fields[1]->setText(password);
        dialog.accept();
    });
}
