#include "common/TransferLoop.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>

namespace {

// A notifier may be the one whose signal is being delivered, so it goes once that delivery is over.
void Retire(std::unique_ptr<QSocketNotifier>& notifier)
{
    if (notifier) {
        notifier->setEnabled(false);
        notifier.release()->deleteLater();
    }
}

thread_local QPointer<CTransferLoop> t_loop;

} // namespace

CTransferLoop& CTransferLoop::Instance()
{
    QPointer<CTransferLoop>& loop = t_loop;
    if (!loop) {
        QObject* owner = qApp && QThread::currentThread() == qApp->thread() ? qApp : nullptr;
        loop = new CTransferLoop(owner);
        if (!owner)
            connect(QThread::currentThread(), &QThread::finished, loop, &QObject::deleteLater);
    }
    return *loop;
}

CTransferLoop::CTransferLoop(QObject* parent) : QObject(parent), m_multi(Curl()->multi_init())
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { Act(CURL_SOCKET_TIMEOUT, 0); });
    Curl()->multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, &CTransferLoop::OnSocket);
    Curl()->multi_setopt(m_multi, CURLMOPT_SOCKETDATA, this);
    Curl()->multi_setopt(m_multi, CURLMOPT_TIMERFUNCTION, &CTransferLoop::OnTimer);
    Curl()->multi_setopt(m_multi, CURLMOPT_TIMERDATA, this);
}

CTransferLoop::~CTransferLoop()
{
    for (CURL* transfer : m_transfers.keys())
        Curl()->multi_remove_handle(m_multi, transfer);
    Curl()->multi_cleanup(m_multi);
}

void CTransferLoop::Add(CURL* transfer, Done done)
{
    m_transfers.insert(transfer, std::move(done));
    Curl()->multi_add_handle(m_multi, transfer);
    // Starting now rather than from the timer saves a turn of a loop that a busy page may keep long.
    Act(CURL_SOCKET_TIMEOUT, 0);
}

// A fetcher that outlives the loop, at the end of the program, finds its transfer ended already.
void CTransferLoop::Remove(CURL* transfer)
{
    if (CTransferLoop* loop = t_loop; loop && loop->m_transfers.remove(transfer))
        Curl()->multi_remove_handle(loop->m_multi, transfer);
}

// The library asks for a call after so many milliseconds, at once for 0, and for none for -1. It may not be
// called from inside this callback, hence the timer even for 0.
int CTransferLoop::OnTimer(CURLM*, long milliseconds, void* loop)
{
    QTimer& timer = static_cast<CTransferLoop*>(loop)->m_timer;
    if (milliseconds < 0)
        timer.stop();
    else
        timer.start(std::chrono::milliseconds(milliseconds));
    return 0;
}

// The library asks for reading, writing, both or neither, with the same bits as for the events.
int CTransferLoop::OnSocket(CURL*, curl_socket_t socket, int what, void* self, void*)
{
    auto& loop = *static_cast<CTransferLoop*>(self);
    SocketWatch& watch = loop.m_watches[socket];
    const auto want = [&](std::unique_ptr<QSocketNotifier>& notifier, QSocketNotifier::Type type, int event) {
        if (!(what & event)) {
            Retire(notifier);
        } else if (!notifier) {
            notifier = std::make_unique<QSocketNotifier>(socket, type);
            connect(notifier.get(), &QSocketNotifier::activated, &loop,
                    [&loop, socket, event] { loop.Act(socket, event); });
        }
    };
    want(watch.reading, QSocketNotifier::Read, CURL_CSELECT_IN);
    want(watch.writing, QSocketNotifier::Write, CURL_CSELECT_OUT);
    if (what == CURL_POLL_REMOVE)
        loop.m_watches.erase(socket);
    return 0;
}

void CTransferLoop::Act(curl_socket_t socket, int events)
{
    int running = 0;
    Curl()->multi_socket_action(m_multi, socket, events, &running);
    int left = 0;
    while (CURLMsg* message = Curl()->multi_info_read(m_multi, &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        CURL* transfer = message->easy_handle;
        const CURLcode outcome = message->data.result;
        const Done done = m_transfers.take(transfer);
        Curl()->multi_remove_handle(m_multi, transfer);
        if (done)
            done(outcome);
    }
}
