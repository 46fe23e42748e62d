// What the browser is measured against: the addresses of the command line in a plain tab widget.

#include <QApplication>
#include <QTabWidget>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <unistd.h>

int main(int argc, char* argv[])
{
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QApplication qt(argc, argv);

    QWebEngineProfile profile("Default");
    QTabWidget tabs;
    for (const QString& address : QApplication::arguments().mid(1)) {
        auto* view = new QWebEngineView(&profile);
        view->load(QUrl(address));
        tabs.addTab(view, address);
    }
    tabs.resize(1100, 800);
    tabs.show();
    return QApplication::exec();
}
