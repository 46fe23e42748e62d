#include "support/ProxyServer.h"

#include "platform/kit/SignInDlg.h"

#include <QLineEdit>

QString ProxyNameOf(const CLoopbackServer& server)
{
    return QString("127.0.0.1:%1").arg(server.Port());
}

void ServeAfterSignIn(CLoopbackServer& proxy, const QString& path, const HttpResponse& response)
{
    proxy.Handle(path, [response](const HttpRequest& request, QTcpSocket& socket) {
        const HttpResponse refusal{.status = "407 Who are you",
                                   .headers = {"Proxy-Authenticate: Basic realm=\"p\""}};
        const bool known =
            request.headers["proxy-authorization"] == "Basic " + QByteArray("ann:secret").toBase64();
        CLoopbackServer::Reply(socket, known ? response : refusal);
    });
}

void SignInWith(CDialogAnswerer& dialogs, const QString& password)
{
    dialogs.OnNext<CSignInDlg>([password](CSignInDlg& dialog) {
        const auto fields = dialog.findChildren<QLineEdit*>();
        fields[0]->setText("ann");
        fields[1]->setText(password);
        dialog.accept();
    });
}
