/*
 * Times a browser against a bare tab widget, or against itself with other data, and hands each
 * figure to Report with a limit and a unit. Comparisons of starts go through Compare, which runs
 * two subjects in turn: StartUntilLoaded launches a process and waits until the pages have
 * reported to the server in this program, a measure reads a figure from the run, and Finish ends
 * the process. Other measurements drive the browser inside this program with Start, Open and
 * Execute, and catch pauses of the event loop with CStallWatch. The runs share one clock, one
 * chain mark and the server's handlers, so they must follow one another and never overlap.
 */
#include "Measuring.h"

#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"
#include "platform/engine/Engine.h"
#include "platform/engine/History.h"
#include "platform/engine/ProcessProxy.h"
#include "shell/app/BrowserApp.h"
#include "shell/controls/SideBar.h"
#include "shell/pages/StoredPageList.h"
#include "support/BrowserTest.h"
#include "support/ProxyServer.h"
#include "tools/pages/LinkCheck.h"
#include "tools/panels/AnalyzeTree.h"
#include "tools/panels/FavoriteFiles.h"
#include "tools/panels/Favorites.h"
#include "tools/panels/HistoryTree.h"
#include "tools/proxy/ProxyList.h"
#include "tools/proxy/ProxyOrganizerDlg.h"
#include "tools/proxy/ProxySettings.h"
#include "tools/proxy/ProxySwitcher.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDirIterator>
#include <QStandardPaths>
#include <QUrlQuery>

#include "platform/kit/CommandMenu.h"

namespace {

// Timed rounds for a one-page start. The slower comparisons take Rounds / 2, which integer
// division makes 12.
constexpr int Rounds = 25;
// Steps run from 0 to ChainLength - 1, so the page of step 69 is the one that reports.
constexpr int ChainLength = 70;
// The navigations before this one share the time with what a start finishes after its first page, such as the
// window's first painting, and are left out.
constexpr int ChainTimedFrom = 10;
// Shorter waits are fractions of this: SettleMs / 3 is a second, SettleMs / 30 a tenth of one.
constexpr int SettleMs = 3000;
constexpr int IdleMs = 30000;
constexpr int LongestRunMs = 300000;

// Where Debian's python3.11-doc puts the documentation, and its index of all names.
constexpr auto DocumentationFolder = "/usr/share/doc/python3.11/html";
// The leading slash is needed, since this is both appended to DocumentationFolder for a file path
// and passed to the server as the path of an address.
constexpr auto WholeIndex = "/genindex-all.html";

QString Against(double ours, double other, const char* unit)
{
    return QString::asprintf("%.1f against %.1f %s", ours, other, unit);
}

// The event loop runs while it waits, for longer than a test would.
bool RunUntil(const std::function<bool()>& condition)
{
    // The condition is tested before the clock, so one that already holds returns true without
    // running the event loop. After five minutes the result is false, which callers turn into a
    // failure with QVERIFY.
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > LongestRunMs)
            return false;
        LetRun(10);
    }
    return true;
}

// Each item has exactly one "needle" and one link. The highlight and analysis measurements rely on
// that: they wait until the number of marks or of listed links equals `items`.
QByteArray Article(int items)
{
    QByteArray html = "<!DOCTYPE html><title>Article</title>";
    for (int i = 0; i < items; ++i)
        html += "<p>One needle in some hay, and <a href=/link" + QByteArray::number(i) + ">a link</a>.";
    return html;
}

} // namespace

class Benchmark : public CBrowserTest
{
    Q_OBJECT

    enum Subject
    {
        // The value of a subject is also the number of its data folder, 0 for this one, so a
        // change of order here changes which folder a subject starts with.
        Wayfarer,
        // Has a program of its own and takes its addresses from the command line; the other
        // subjects are one program with different data folders.
        Bare,
        // Its folder exists only once manyFavoritesAndVisits has moved a filled one into place.
        WayfarerWithData,
        // Like the first subject, but splash deletes the logo from its folder.
        WayfarerWithoutLogo,
        WayfarerWithSystemLinks,
    };

    // A member and not a local, because the handler that Chain installs before the process starts
    // reads this clock later, while StartUntilLoaded waits.
    QElapsedTimer m_sinceStart;
    double m_chainStartMs = 0;

    struct Run
    {
        // Owns the running process, and makes a Run movable but not copyable. A Run should go
        // through Finish before it is dropped, since the destructor of QProcess kills a process
        // that still runs.
        std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
        // From just before the launch until the server has the last awaited report.
        double startMs = 0;
        double chainStartMs = 0; // when the server heard of the first timed navigation
    };

    // Two subjects run in turns; each ratio is of one pair of runs, so that a load on the machine which comes
    // and goes weighs on both sides of it.
    struct Comparison
    {
        // The medians of the two subjects, each over all its rounds.
        double first = 0;
        double second = 0;
        QList<double> ratios;

        // The median of the ratios, not the ratio of the medians. With pairs 100/50, 300/100 and
        // 120/100 it is 2, while the medians 120 and 100 would give 1.2.
        double Ratio() const { return Median(ratios); }
        QString Figures(const char* unit) const
        {
            // Works on a sorted copy, as `ratios` stays in the order of the rounds. It needs at
            // least one ratio. With 25 pairs the middle half runs from index 6 to index 18, with
            // 12 pairs from 3 to 9.
            QList<double> sorted = ratios;
            std::ranges::sort(sorted);
            return QString::asprintf("%.1f against %.1f %s; %d pairs %.2f to %.2f, middle half %.2f to %.2f",
                                     first, second, unit, static_cast<int>(sorted.size()), sorted.first(),
                                     sorted.last(), sorted[sorted.size() / 4], sorted[sorted.size() * 3 / 4]);
        }
    };

    // Each on a site of its own. A page reports to the server when it has loaded.
    QStringList Pages(int count)
    {
        // One handler answers for all the sites, whose names differ only in the host. The fetch
        // has a relative address, so it goes to the page's own site.
        Server().ServePage("/article", Article(200) + "<script>onload = () => fetch('/loaded')</script>");
        QStringList addresses;
        for (int i = 0; i < count; ++i)
            addresses.append(Server().Url("/article", QString("site%1.test").arg(i)));
        return addresses;
    }

    // The folder becomes the subject's XDG_DATA_HOME, and whoever prepares data for a subject must
    // put it at this same path.
    static QString DataFolderOf(Subject subject)
    {
        return QDir::homePath() + QString("/data%1").arg(subject);
    }

    Run StartUntilLoaded(Subject subject, int pageCount)
    {
        return StartUntilLoaded(subject, Pages(pageCount), pageCount);
    }

    // A chain of navigations on one site, each page's load leading to the next; the last reports.
    QString Chain()
    {
        // Built once and copied into the handler, so that the time for building it is not part of
        // each navigation.
        const QByteArray article = Article(200);
        Server().Handle("/chain", [this, article](const HttpRequest& request, QTcpSocket& socket) {
            const int step = QUrlQuery(QUrl(request.target).query()).queryItemValue("step").toInt();
            // The mark is set when the request for step 10 arrives, so the nine navigations before
            // it and the first page stay out of the figure.
            if (step == ChainTimedFrom)
                m_chainStartMs = Milliseconds(m_sinceStart);
            // Step 0 leads to /chain?step=1 and so on; at step 69, 69 + 1 is no longer below 70,
            // and the page reports instead of moving on.
            const QByteArray next = step + 1 < ChainLength
                                        ? "location.href = '/chain?step=" + QByteArray::number(step + 1) + "'"
                                        : QByteArray("fetch('/loaded')");
            CLoopbackServer::Reply(socket, {article + "<script>onload = () => " + next + "</script>"});
        });
        return Server().Url("/chain?step=0", "site.test");
    }

    // `pageCount` is the number of reports to wait for, which is 1 for a chain although it loads
    // 70 pages. The addresses must already be served when this is called.
    Run StartUntilLoaded(Subject subject, const QStringList& pages, int pageCount)
    {
        // The browser is started without arguments and finds its addresses in this stored list;
        // the bare view gets them as arguments below.
        StoredPageList::Save(pages);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", DataFolderOf(subject));

        Run run;
        QElapsedTimer& timer = m_sinceStart;
        int loaded = 0;
        m_chainStartMs = 0;
        // The handler refers to locals of this function, so it must be replaced before the
        // function returns.
        Server().Handle("/loaded", [&](const HttpRequest&, QTcpSocket& socket) {
            // Equality, so that the time is taken once and a surplus report cannot move it.
            if (++loaded == pageCount)
                run.startMs = Milliseconds(timer);
            CLoopbackServer::Reply(socket, {});
        });
        run.process->setProcessEnvironment(environment);
        // Started before the process, so that the launch itself counts.
        timer.start();
        run.process->start(subject == Bare ? BARE_VIEW_PROGRAM : WAYFARER_PROGRAM,
                           subject == Bare ? pages : QStringList());
        // The wait has to run the event loop, because the server that answers the pages lives in
        // this program. Without all the reports there is no figure, so the whole program is
        // aborted.
        if (!WaitUntil([&] { return loaded >= pageCount; }))
            qFatal("The pages did not load");
        // Takes the place of the handler above, so that a late report no longer touches locals
        // that are gone.
        Server().ServePage("/loaded", {});
        // Copied from the member because the next run sets that back to 0. It stays 0 for pages
        // that are not a chain.
        run.chainStartMs = m_chainStartMs;
        return run;
    }

    static void Finish(const Run& run)
    {
        // Asks the process to end, then blocks until it has, for at most the 30 seconds that Qt
        // waits by default. The pause after it keeps the end of one run from weighing on the start
        // of the next.
        run.process->terminate();
        run.process->waitForFinished();
        LetRun(SettleMs / 10);
    }

    // Takes the two in turns, after one round that fills their folders. Gives the two medians and the
    // ratio of each round.
    Comparison Compare(std::pair<Subject, Subject> subjects, int pageCount, int rounds,
                       const std::function<double(const Run&)>& measure,
                       const std::function<QStringList()>& pages = {})
    {
        // Each list is in the order of the rounds, which lets the ratios below pair the same round
        // of both subjects.
        QMap<Subject, QList<double>> values;
        // Round 0 is the one that is not measured, so 25 rounds start each subject 26 times.
        for (int round = 0; round <= rounds; ++round) {
            for (const Subject subject : {subjects.first, subjects.second}) {
                // `pages` is called anew for every run, as a chain has to install its handler
                // again. When it is empty, ordinary pages are served.
                const Run run = pages ? StartUntilLoaded(subject, pages(), pageCount)
                                      : StartUntilLoaded(subject, pageCount);
                // Measured while the process still runs: the measures for memory and idling read
                // it by its process ID, which would be gone after Finish.
                if (round > 0)
                    values[subject].append(measure(run));
                Finish(run);
            }
        }
        Comparison comparison{Median(values[subjects.first]), Median(values[subjects.second]), {}};
        for (int round = 0; round < rounds; ++round)
            comparison.ratios.append(values[subjects.first][round] / values[subjects.second][round]);
        return comparison;
    }

    static void AddFavoritesAndHistory()
    {
        // Makes 40 folders of 100 links; link 41, for example, goes to "Folder 1/Link 41.url".
        for (int i = 0; i < 4000; ++i) {
            PutFile(GetFavoritesFolder() + QString("/Folder %1/Link %2.url").arg(i % 40).arg(i),
                    "[InternetShortcut]\r\nURL=http://site.test/" + QByteArray::number(i));
        }
        const QDateTime now = QDateTime::currentDateTime();
        // 500 sites with 200 pages each. The visits lie five minutes apart going back from now, so
        // 100,000 of them cover about 347 days.
        for (int i = 0; i < 100000; ++i) {
            CEngine::Instance().History().AddVisit(QString("http://site%1.test/%2").arg(i % 500).arg(i),
                                                   "A title", now.addSecs(qint64{-300} * i));
        }
    }

    // Up to the end of the painting that the command causes.
    double TimeUntilPainted(CommandId id)
    {
        QElapsedTimer timer;
        timer.start();
        Execute(id);
        // Delivers the posted events, the requests to lay out and repaint among them, at once.
        // Waiting in the event loop instead would add timers and network traffic to the time.
        QCoreApplication::sendPostedEvents();
        return Milliseconds(timer);
    }

    // The slowest of a few openings, the first among them, each building the menu as its pop-up does.
    double MenuOpeningMs(MenuListId list)
    {
        QList<double> times;
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer timer;
            timer.start();
            // A new menu each time, so nothing kept in the menu object itself helps a later
            // opening. The time is taken before the menu is destroyed.
            CCommandMenu menu(Frame().Router(), MenuLayout{list}, nullptr);
            menu.Rebuild();
            times.append(Milliseconds(timer));
        }
        // The maximum and not the median, so that a slow first opening is not hidden by quick
        // later ones.
        return std::ranges::max(times);
    }

    // Opens the menu with each of two sizes of a file, written by `put` before a start.
    void CompareMenuOpenings(const QString& work, MenuListId list, const std::function<void(int tenths)>& put)
    {
        QMap<int, double> times;
        // The file is put in place before Start, so the browser meets it as it would at a real
        // start. `tenths` scales the size: 1 is the tenth, 10 the whole.
        for (const int tenths : {1, 10}) {
            put(tenths);
            Start();
            times[tenths] = MenuOpeningMs(list);
            Quit();
        }
        // The file grows tenfold but the time may only double, so an opening whose cost follows
        // the size of the file goes over the limit.
        Report(work + ", against 10 times smaller", Against(times[10], times[1], "ms"), times[10] / times[1],
               2, "x");
        Report(work + ", slowest opening", {}, times[10], 100, "ms");
    }

    // `runAndWait` must return only when the work is complete, since the clock is read right after
    // it.
    void MeasureGrowth(const QString& work, const std::function<void(int items)>& runAndWait)
    {
        QMap<int, QList<double>> times;
        QList<double> stalls;
        for (int round = 0; round < 5; ++round) {
            for (const int items : {1000, 10000}) {
                // A new page for each run, closed at its end, so that no marks or results of an
                // earlier run are left on it.
                OpenHtml(Article(items));
                LetRun(SettleMs / 3);
                const CStallWatch watch;
                QElapsedTimer timer;
                timer.start();
                runAndWait(items);
                times[items].append(Milliseconds(timer));
                // Half a second more under the watch, but outside the timed part, so that a stall
                // just after the work is still caught.
                LetRun(SettleMs / 6);
                stalls.append(watch.LongestMs());
                Execute(Cmd::ClosePage);
            }
        }
        // Ten times the items may take 12 times as long: 100 ms and 1,100 ms give 11 and stay
        // within it, while work that grows with the square would come near 100.
        const double large = Median(times[10000]);
        const double small = Median(times[1000]);
        Report(work + ", 10,000 against 1,000", Against(large, small, "ms"), large / small, 12, "x");
        Report(work + ", longest stall", {}, std::ranges::max(stalls), 100, "ms");
    }

private Q_SLOTS:
    void start()
    {
        for (const int pages : {1, 20}) {
            // The pointer to the data member serves as the measure: std::function calls it with a
            // Run and gets its startMs.
            const Comparison start =
                Compare({Wayfarer, Bare}, pages, pages == 1 ? Rounds : Rounds / 2, &Run::startMs);
            Report(QString("start until %1 page(s) loaded").arg(pages), start.Figures("ms"), start.Ratio(),
                   1.05, "x");
        }
    }

    void chain()
    {
        // One report is awaited, from the last page of the chain, so the page count is 1.
        const Comparison chain = Compare(
            {Wayfarer, Bare}, 1, Rounds / 2,
            [](const Run& run) {
                // The time from the mark to the report, shared among the navigations that follow
                // the marked one: steps 11 to 69, which are 70 - 1 - 10 = 59.
                return (run.startMs - run.chainStartMs) / (ChainLength - 1 - ChainTimedFrom);
            },
            [this] { return QStringList{Chain()}; });
        Report(QString("a chain of %1 navigations, a page").arg(ChainLength - 1 - ChainTimedFrom),
               chain.Figures("ms"), chain.Ratio(), 1.05, "x");
    }

    void splash()
    {
        // A start that is not measured lets the browser fill this subject's folder, so that the
        // logo is there to be removed.
        Finish(StartUntilLoaded(WayfarerWithoutLogo, 1));
        QVERIFY(QFile::remove(DataFolderOf(WayfarerWithoutLogo) + "/LanternForge/Wayfarer/logo.gif"));
        const Comparison splash = Compare({Wayfarer, WayfarerWithoutLogo}, 1, Rounds, &Run::startMs);
        // A limit of 1 leaves no allowance: the splash may not make the start any slower.
        Report("start with the splash, against none", splash.Figures("ms"), splash.Ratio(), 1, "x");
    }

    void memory()
    {
        for (const int pages : {1, 20}) {
            const Comparison memory = Compare({Wayfarer, Bare}, pages, 5, [](const Run& run) {
                // The process is still running here, and gets three seconds after its load to come
                // to rest.
                LetRun(SettleMs);
                return MemoryMb(run.process->processId());
            });
            Report(QString("memory with %1 page(s)").arg(pages), memory.Figures("MB"), memory.Ratio(), 1.03,
                   "x");
        }
    }

    void idle()
    {
        const auto [ours, bare, ratios] = Compare({Wayfarer, Bare}, 1, 1, [](const Run& run) {
            LetRun(SettleMs);
            const double before = CpuSeconds(run.process->processId());
            LetRun(IdleMs);
            // CPU time as a share of the time that passed: 0.15 s over 30,000 ms is 0.15 * 1000 /
            // 30000 * 100 = 0.5 % of a core.
            return (CpuSeconds(run.process->processId()) - before) * 1000 / IdleMs * 100;
        });
        // A difference, because a ratio of two figures near zero says little. The name `ratios` is
        // there because a structured binding must name every member.
        Report("idle for 30 s, above bare", Against(ours, bare, "% of a core"), ours - bare, 0.5, "%");
    }

    // The browser's own share of a core, without the renderer that runs the page, for a while. A page
    // that floods the browser is beside an idle one.
    static double ShareOfACore()
    {
        constexpr int MeasuredMs = 10000;
        // Lets the load of the page pass, so that only its steady state is measured.
        LetRun(SettleMs);
        const double before = OwnCpuSeconds();
        LetRun(MeasuredMs);
        return (OwnCpuSeconds() - before) * 1000 / MeasuredMs * 100;
    }

    void pageFloods()
    {
        // This page stays open beside the floods, and its share is taken before either of them
        // starts.
        OpenHtml("<title>Idle</title>idle");
        const double idle = ShareOfACore();

        // Both answers are queued before the page opens, as its alerts begin soon after. The first
        // is simply accepted; the second ticks the box in the dialog, and from then on the loop is
        // muted.
        Dialogs().OnNext([](QDialog& dialog) { dialog.accept(); });
        Dialogs().OnNext([](QDialog& dialog) {
            dialog.findChild<QCheckBox*>()->setChecked(true);
            dialog.accept();
        });
        // The endless loop starts from a timer, so that the script itself ends and the page can
        // finish loading.
        OpenHtml("<script>setTimeout(() => { for (;;) alert('again') })</script>");
        // Both dialogs must have been answered before the measuring, or their handling would count
        // as part of the muted loop.
        WAIT_UNTIL(Dialogs().IsDone());
        const double alerts = ShareOfACore();
        Report("a muted alert loop: the browser's share", Against(alerts, idle, "% of a core, idle"), alerts,
               10, "%");
        // The loop would otherwise go on and be counted in the next figure.
        View().ClosePage(View().CurrentIndex());

        // Ten new history entries every 10 ms, up to 1,000 a second, each with a fragment of its
        // own.
        OpenHtml("<script>let n = 0; setInterval(() => {"
                 "  for (let i = 0; i < 10; ++i) history.pushState({}, '', '#' + (++n)) }, 10)</script>");
        const double pushes = ShareOfACore();
        Report("a pushState flood: the browser's share", Against(pushes, idle, "% of a core, idle"), pushes,
               10, "%");
    }

    void switching()
    {
        for (const QString& address : Pages(100))
            Open(address);
        LetRun(SettleMs);
        QList<double> switching;
        QList<double> withPainting;
        for (int i = 0; i < 100; ++i) {
            QElapsedTimer timer;
            timer.start();
            Execute(Cmd::NextTab);
            // The command alone. The second time, below, comes from the same clock and so includes
            // this one.
            switching.append(Milliseconds(timer));
            QCoreApplication::sendPostedEvents();
            withPainting.append(Milliseconds(timer));
            // A tenth of a second for what the switch set off, so that it does not run into the
            // next one.
            LetRun(SettleMs / 30);
        }
        for (const auto& [work, times] : {std::pair("switching among 100 pages", switching),
                                          std::pair("the same, with the window composed anew", withPainting)})
            Report(work, QString::asprintf("slowest %.1f ms", std::ranges::max(times)), Median(times), 16,
                   "ms");
    }

    void manyFavoritesAndVisits()
    {
        // The data is written by one session and read by the next, so the times below include
        // reading it from disk.
        Start();
        AddFavoritesAndHistory();
        Quit();
        Open(Pages(1).first());
        LetRun(SettleMs);
        Report("History tab with 100,000 entries", {}, TimeUntilPainted(Cmd::ViewHistory), 100, "ms");
        Execute(Cmd::ViewFavorites);
        Quit();

        // Two levels above the program's folder is the data home, the level that XDG_DATA_HOME
        // names, so the whole tree becomes the subject's folder. It is moved after Quit, when the
        // browser no longer uses it.
        QVERIFY(QDir().rename(QFileInfo(Folders::Program() + "/../..").canonicalFilePath(),
                              DataFolderOf(WayfarerWithData)));
        const auto [full, empty, ratios] = Compare({WayfarerWithData, Wayfarer}, 1, Rounds, &Run::startMs);
        Report("start with 4,000 favourites, 100,000 visits", Against(full, empty, "ms"), full / empty, 1.10,
               "x");
    }

    // A site's pages are read a slice at a time as they scroll into view.
    void historyOfOneLargeSite()
    {
        // The store is opened here before the browser has run, so its folder may not exist yet.
        QVERIFY(QDir().mkpath(Folders::Program()));
        {
            // The block closes the store before Start, so the browser opens the finished file by
            // itself.
            CUrlHistory store(Folders::Program() + "/History.sqlite");
            const QDateTime now = QDateTime::currentDateTime();
            const QDateTime startOfDay = now.date().startOfDay();
            const qint64 today = startOfDay.msecsTo(now);
            QList<HistoryChange> changes;
            for (int i = 0; i < 1'000'000; ++i) {
                // Even numbers are the 500,000 visits to one site; odd ones are spread over 2,500
                // others.
                const bool big = i % 2 == 0;
                // The big site's visits are spread evenly from midnight until now: at noon, visit
                // 500,000 falls on 06:00. The product is computed in 64 bits, as it goes far
                // beyond an int. The others lie two to 60 days back, so "Today" holds the big site
                // alone.
                const QDateTime time =
                    big ? startOfDay.addMSecs(today * i / 1'000'000) : now.addDays(-1 - i % 60);
                changes.append(
                    *HistoryChange::Kept(big ? QString("http://big.test/%1").arg(i)
                                             : QString("http://site%1.test/%2").arg(i % 5000).arg(i),
                                         "A title", time));
                // Written in batches to keep the list small; the exchange leaves it empty for the
                // next one. The million visits make exactly ten batches, so nothing remains after
                // the loop. Another total would have to be a multiple of the batch too.
                if (changes.size() == 100'000)
                    QVERIFY(store.Write(std::exchange(changes, {})));
            }
        }
        Start();
        Execute(Cmd::ViewHistory);
        CHistoryTree& tree = Frame().SideBar().History();
        // The tree fills after the command has returned, so each step below waits for its items
        // before it uses them.
        QVERIFY(RunUntil([&] { return !tree.findItems("Today", Qt::MatchExactly).isEmpty(); }));
        // Taken when the days are listed but none is open, so the difference at the end is what
        // the site's pages take.
        const qint64 before = ResidentBytes();
        const CStallWatch watch;
        tree.findItems("Today", Qt::MatchExactly).first()->setExpanded(true);
        QVERIFY(RunUntil([&] { return !tree.findItems("big.test", Qt::MatchRecursive).isEmpty(); }));
        QTreeWidgetItem* site = tree.findItems("big.test", Qt::MatchRecursive).first();
        site->setExpanded(true);
        QVERIFY(RunUntil([&] { return site->childCount() > 0; }));
        for (int slice = 0; slice < 5; ++slice) {
            const int read = site->childCount();
            // Bringing the last row into view is what asks for the next slice; a growing child
            // count shows that it has arrived.
            tree.scrollToItem(site->child(read - 1));
            QVERIFY(RunUntil([&] { return site->childCount() > read; }));
        }
        LetRun(SettleMs / 3);
        Report("History tab: a site of 500,000 visits today, longest stall",
               QString("%1 pages read").arg(site->childCount()), watch.LongestMs(), 100, "ms");
        Report("the same, memory taken", {}, double(ResidentBytes() - before) / (1 << 20), 100, "MB");
    }

    // Links into the system's trees are left out, and the favourites are read on a worker.
    void favoritesWithSystemLinks()
    {
        Start();
        for (int i = 0; i < 4000; ++i) {
            PutFile(GetFavoritesFolder() + QString("/Folder %1/Link %2.url").arg(i % 40).arg(i),
                    "[InternetShortcut]\r\nURL=http://site.test/" + QByteArray::number(i));
        }
        // Followed, these two would lead the reading out of the favourites and into whole system
        // trees.
        QVERIFY(QFile::link("/proc", GetFavoritesFolder() + "/proc"));
        QVERIFY(QFile::link("/usr", GetFavoritesFolder() + "/usr"));
        Quit();
        Start();
        // The menu is timed only once the favourites are there; before that it would be built
        // without them.
        QVERIFY(RunUntil([] { return theApp->Favorites().IsLoaded(); }));
        Report("Favorites menu, /proc and /usr linked among 4,000", {}, MenuOpeningMs(MenuListId::Favorites),
               100, "ms");
        Quit();

        QVERIFY(QDir().rename(QFileInfo(Folders::Program() + "/../..").canonicalFilePath(),
                              DataFolderOf(WayfarerWithSystemLinks)));
        const auto [linked, empty, ratios] =
            Compare({WayfarerWithSystemLinks, Wayfarer}, 1, Rounds, &Run::startMs);
        Report("start, /proc linked among 4,000 favourites", Against(linked, empty, "ms"), linked / empty,
               1.10, "x");
    }

    // Another program holds the history's file in the strictest way that the database offers.
    void historyLocked()
    {
        const QString shell = QStandardPaths::findExecutable("sqlite3");
        if (shell.isEmpty())
            QSKIP("sqlite3 is missing");
        const QStringList pages = Pages(20);
        Open(pages.first());
        // The shell would create an empty database if the file were not there yet, so the browser
        // has to make it first.
        QVERIFY(RunUntil([] { return QFile::exists(Folders::Program() + "/History.sqlite"); }));
        QProcess holder;
        holder.start(shell, {Folders::Program() + "/History.sqlite"});
        // The shell waits up to five seconds for the lock and stops at the first error, so
        // "locked" is printed only when the INSERT has succeeded and the lock is held. The
        // transaction is never committed, so the row does not stay.
        holder.write(".bail on\n.timeout 5000\nPRAGMA locking_mode = EXCLUSIVE;\nBEGIN EXCLUSIVE;\n"
                     "INSERT INTO pages VALUES ('x', '', '', 'x', 0);\n.print locked\n");
        QByteArray said;
        // Output may come in pieces, so it is gathered until the word is whole. Only standard
        // output is read, so an error message about a locked database is not taken for it.
        QVERIFY(RunUntil([&] { return (said += holder.readAllStandardOutput()).contains("locked"); }));

        const CStallWatch watch;
        for (const QString& page : pages.mid(1)) {
            Open(page, OpenInFront);
            Execute(Cmd::NextTab);
        }
        // Six more seconds under the watch, to catch writes that are tried some time after the
        // visits.
        LetRun(SettleMs * 2);
        Report("longest stall while the history is locked", {}, watch.LongestMs(), 100, "ms");
        // The end of its input makes the shell exit, which rolls the transaction back and frees
        // the file.
        holder.closeWriteChannel();
        QVERIFY(WaitForExit(holder));
    }

    void highlight()
    {
        MeasureGrowth("highlight", [this](int items) {
            Frame().SearchBox().setEditText("needle");
            Execute(Cmd::HighlightWords);
            // The layer need not exist until the first marking, hence the `?.`; an undefined
            // result becomes 0 and the wait goes on.
            WAIT_UNTIL(InScriptWorld("pageMarks.layer?.marks").toInt() == items);
        });
    }

    // Long real pages from a package, with their styles and scripts, marked with one word and with 14.
    void highlightLongPage()
    {
        if (!QFileInfo::exists(DocumentationFolder + QString(WholeIndex)))
            QSKIP("No long page to mark: the package python3.11-doc is missing");
        const QStringList pages{"/library/stdtypes.html", WholeIndex};
        const QStringList wordCounts{"e", "the a of to and in is for str int list with return value"};

        // The engine reports each task of the page that took 50 ms or more. A timer of the page's, every
        // 10 ms, finds the longest wait for a turn, which covers shorter tasks and the page's drawing too.
        for (const QString& page : pages) {
            for (const QString& words : wordCounts) {
                QList<double> longestTask;
                QList<double> longestWait;
                QList<double> wholeTime;
                int marks = 0;
                for (int round = 0; round < 5; ++round) {
                    Open(QUrl::fromLocalFile(DocumentationFolder + page).toString());
                    LetRun(SettleMs / 3);
                    // Installed again in each round, as each opens a new page, and after the load,
                    // so that the tasks of loading are left out. The results are declared with var
                    // to be readable from the later calls.
                    Evaluate("var longestTask = 0;"
                             "new PerformanceObserver(list => list.getEntries().forEach(task =>"
                             "    longestTask = Math.max(longestTask, task.duration))).observe({type: "
                             "'longtask'});"
                             "var longestWait = 0; var last = performance.now();"
                             "setInterval(() => { const now = performance.now();"
                             "                    longestWait = Math.max(longestWait, now - last);"
                             "                    last = now; }, 10)");
                    QElapsedTimer timer;
                    timer.start();
                    Frame().SearchBox().setEditText(words);
                    Execute(Cmd::HighlightWords);
                    WaitForPageText();
                    // Covers the marking alone. Taking the marks away, below, is outside this time
                    // but still counts for the longest task and wait.
                    wholeTime.append(Milliseconds(timer));
                    marks = InScriptWorld("pageMarks.layer.marks").toInt();
                    LetRun(SettleMs / 10);
                    Frame().SearchBox().setEditText("");
                    Execute(Cmd::HighlightWords);
                    WaitForPageText();
                    // A moment for the page to deliver its last entries before they are read.
                    LetRun(SettleMs / 30);
                    longestTask.append(Evaluate("longestTask").toDouble());
                    longestWait.append(Evaluate("longestWait").toDouble());
                    Execute(Cmd::ClosePage);
                }
                const qsizetype wordCount = words.split(' ').size();
                Report(QString("longest page task, %1, %2 word%3")
                           .arg(QFileInfo(page).fileName())
                           .arg(wordCount)
                           .arg(wordCount > 1 ? "s" : ""),
                       QString("%1 marks; timer %2 ms; %3 s")
                           .arg(marks)
                           .arg(Median(longestWait), 0, 'f', 0)
                           .arg(Median(wholeTime) / 1000, 0, 'f', 1),
                       Median(longestTask), 50, "ms");
            }
        }
    }

    void analysis()
    {
        MeasureGrowth("analysis", [this](int items) {
            Execute(Cmd::AnalyzePage);
            const QTreeWidgetItem* root = Frame().findChild<CAnalyzeTree*>()->topLevelItem(0);
            // The last branch under the root is the one that gets an entry for each link, and
            // Article has one link for each item.
            WAIT_UNTIL(root->child(root->childCount() - 1)->childCount() == items);
        });
    }

    void hugeFiles()
    {
        // 100,000 engines first, then 1,000,000.
        CompareMenuOpenings("Search menu, 1,000,000 engines", MenuListId::SearchEngines, [](int tenths) {
            QByteArray lines;
            for (int i = 0; i < tenths * 100'000; ++i)
                lines +=
                    "Engine " + QByteArray::number(i) + "|http://engine.test/search?q={keywords}&n=1\r\n";
            PutFile(Folders::ProgramFile("SearchEngines.ini"), lines);
        });
        // Each padding line has 11 bytes, so the two files have about 16.5 and 165 million. The
        // address comes after the padding, so a reader must get through all of it to find the
        // target.
        CompareMenuOpenings("Favorites menu, a 150 MB shortcut", MenuListId::Favorites, [](int tenths) {
            QByteArray shortcut =
                "[InternetShortcut]\r\n" + QByteArray("; padding\r\n").repeated(tenths * 1'500'000);
            PutFile(GetFavoritesFolder() + "/huge.url", shortcut + "URL=http://site.test/\r\n");
        });
    }

    void proxyList()
    {
        constexpr qsizetype ListBytes = 50 * 1024 * 1024;
        QByteArray list;
        // A little more than the limit, as the last lines may go beyond it; the list then never
        // has to be moved while it grows.
        list.reserve(ListBytes + 100);
        for (int n = 0; list.size() < ListBytes; ++n) {
            // Ports run from 1 to 65535 and start again, while the name stays unique.
            list +=
                "proxy" + QByteArray::number(n) + ".example:" + QByteArray::number(1 + n % 65535) + "\r\n";
            if (n % 50 == 0)
                list += "# not a proxy\r\n";
        }
        PutFile(ProxyList::Path(), list);
        // Every line ends in one newline and only comment lines have a '#', so this is the number
        // of proxies. The last wait relies on it: the file written back has no comments, so its
        // count of newlines falls to this number once the write is complete.
        const qsizetype proxies = list.count('\n') - list.count('#');
        // Written before Start, so that the switcher begins with them. The current proxy is the
        // first line of the list.
        Profile::Write(ProxySettings::Enable, 1);
        Profile::Write(ProxySettings::Current, "proxy0.example:1");
        Profile::Write(ProxySettings::Rotate, true);
        Profile::Write(ProxySettings::RotationPeriod, 1);
        Start();
        int rotations = 0;
        connect(Frame().findChild<CProxySwitcher*>(), &CProxySwitcher::Changed, this, [&] { ++rotations; });
        const CStallWatch watch;
        QVERIFY(RunUntil([&] { return rotations >= 10; }));
        Report("rotation on a 50 MB list: longest stall", QString("%1 rotations").arg(rotations),
               watch.LongestMs(), 100, "ms");

        QElapsedTimer timer;
        timer.start();
        const qsizetype items = MenuTexts(MenuListId::Proxies).size();
        Report("opening the Proxies menu on it", QString("%1 items").arg(items), Milliseconds(timer), 100,
               "ms");

        // Until the organiser shows the whole list, then its OK, which writes the list back.
        double shownMs = 0;
        double openingStallMs = 0;
        // A watch begins when it is made, so each is held empty until the moment its measurement
        // starts.
        std::optional<CStallWatch> okWatch;
        std::optional<CStallWatch> openingWatch;
        // Registered before the command, since it runs while the dialog is open and Execute has
        // not yet returned.
        Dialogs().OnNext<CProxyOrganizerDlg>([&](CProxyOrganizerDlg& organizer) {
            const QAbstractItemModel* rows = organizer.findChild<QAbstractItemView*>()->model();
            QVERIFY(RunUntil([&] { return rows->rowCount() == proxies; }));
            // Both figures of the opening are read before the OK, because the clock is started
            // again for it below.
            shownMs = Milliseconds(timer);
            openingStallMs = openingWatch->LongestMs();
            okWatch.emplace();
            timer.start();
            organizer.accept();
        });
        openingWatch.emplace();
        timer.start();
        Execute(Cmd::OrganizeProxies);
        Report("opening the proxy organiser on it",
               QString("%1 rows, longest stall %2 ms").arg(proxies).arg(openingStallMs, 0, 'f', 0), shownMs,
               100, "ms");
        Report("OK in the organiser on it: longest stall",
               QString("closed after %1 ms").arg(Milliseconds(timer), 0, 'f', 0), okWatch->LongestMs(), 100,
               "ms");
        // The list is written back whole, on a worker.
        QVERIFY(RunUntil(
            [&] { return ReadFile(ProxyList::Path()).value_or(QByteArray()).count('\n') == proxies; }));
    }

    void linkCheck()
    {
        if (!QFileInfo::exists(DocumentationFolder + QString(WholeIndex)))
            QSKIP("python3.11-doc is not installed, so there is no index to check");
        for (QDirIterator file(DocumentationFolder, QDir::Files, QDirIterator::Subdirectories);
             file.hasNext();) {
            const QString path = file.next();
            // The path without the folder is the path on the server: html/library/stdtypes.html is
            // served as /library/stdtypes.html. Each handler keeps its own copy of the file's path
            // and reads the file when asked.
            Server().Handle(path.mid(qstrlen(DocumentationFolder)), [path](const HttpRequest& request,
                                                                           QTcpSocket& socket) {
                QFile content(path);
                std::ignore = content.open(QIODevice::ReadOnly);
                // The answer to a HEAD request has no body, so the file's content is not read for
                // it.
                const QByteArray body = request.method == "HEAD" ? QByteArray() : content.readAll();
                CLoopbackServer::Reply(socket, {body, "text/html", "200 OK", {}, true});
            });
        }
        Open(Server().Url(WholeIndex));
        // Both counts are taken after the page has opened, and subtracted later, so that the
        // figures are those of the check.
        const qsizetype before = Server().Requests().size();
        const int connectionsBefore = Server().AcceptedConnections();
        QElapsedTimer timer;
        timer.start();
        Execute(Cmd::ScanLinks);
        QVERIFY(RunUntil([&] { return PaneText(CMainStatusBar::TextPane).startsWith("Links checked"); }));
        const double seconds = Milliseconds(timer) / 1000;
        const qsizetype requests = Server().Requests().size() - before;
        const int connections = Server().AcceptedConnections() - connectionsBefore;
        Report("link check of the Python index of all names",
               QString("%1 requests, %2 connections").arg(requests).arg(connections), seconds, 30, "s");
    }

    // Every answer is a mark to write, far faster than the old page's links would come.
    void linkCheckManyHosts()
    {
        constexpr int Links = 50000;
        constexpr int Hosts = 5000;
        QByteArray html = "<!DOCTYPE html><title>Links</title>";
        // Ten links for each host: host7.test, for example, has links 7, 5007 and so on up to
        // 45007.
        for (int i = 0; i < Links; ++i) {
            html += "<p><a href=http://host" + QByteArray::number(i % Hosts) + ".test/" +
                    QByteArray::number(i) + ">Link " + QByteArray::number(i) + "</a>";
        }
        Server().ServePage("/", html);
        Start();
        // With this server as the proxy, requests for all the invented hosts come to it and no
        // name has to be looked up. It must be set before the page opens.
        QVERIFY(ProcessProxy::Set(ProxyNameOf(Server())));
        Open("http://site.test/");
        LetRun(SettleMs / 3);
        Evaluate("var longestTask = 0;"
                 "new PerformanceObserver(list => list.getEntries().forEach(task =>"
                 "    longestTask = Math.max(longestTask, task.duration))).observe({type: 'longtask'});"
                 "var longestWait = 0; var last = performance.now();"
                 "setInterval(() => { const now = performance.now();"
                 "                    longestWait = Math.max(longestWait, now - last); last = now; }, 10)");
        const qsizetype before = Server().Requests().size();
        double mostMemory = 0;
        QElapsedTimer sample;
        sample.start();
        QElapsedTimer timer;
        timer.start();
        Execute(Cmd::ScanLinks);
        // Zero means that the answers are not yet complete; the time is taken once, when the
        // number of new requests first reaches that of the links.
        double answeredMs = 0;
        QVERIFY(RunUntil([&] {
            // The server answers each request as it comes.
            if (answeredMs == 0 && Server().Requests().size() - before >= Links)
                answeredMs = Milliseconds(timer);
            // Memory is read about once a second and not at each turn of the wait, so a short peak
            // between two readings can be missed.
            if (sample.elapsed() > 1000) {
                mostMemory = std::max(mostMemory, MemoryMb(QCoreApplication::applicationPid()));
                sample.restart();
            }
            // The last answer is not the end: the check may still be writing its marks, and it
            // counts as finished when it no longer runs on the page.
            return answeredMs > 0 && !CLinkCheck::RunningOn(Page());
        }));
        const double seconds = Milliseconds(timer) / 1000;
        const double longestTask = Evaluate("longestTask").toDouble();
        const double longestWait = Evaluate("longestWait").toDouble();
        const int marked =
            Evaluate("[...document.links].filter(a => a.innerText.startsWith('[X]')).length").toInt();
        const qsizetype requests = Server().Requests().size() - before;
        Report("link check, 50,000 links on 5,000 hosts: the page's longest task",
               QString("timer %1 ms; %2 MB at most").arg(longestWait, 0, 'f', 0).arg(mostMemory, 0, 'f', 0),
               longestTask, 50, "ms");
        // The time for the marks still to be written: a check of 62 s whose last answer came at
        // 61,400 ms gives 600 ms.
        Report("the same: all marked, after the last answer",
               QString("%1 requests, %2 marked; answered in %3 s")
                   .arg(requests)
                   .arg(marked)
                   .arg(answeredMs / 1000, 0, 'f', 0),
               seconds * 1000 - answeredMs, 1000, "ms");
    }

    void openAndClose()
    {
        Start();
        // Opens and closes one page at a time, so no page is left open when the memory is read,
        // and growth comes from what closed pages leave behind.
        const auto memoryAfter = [this](const QStringList& addresses) {
            for (const QString& address : addresses) {
                Open(address, OpenInFront);
                Execute(Cmd::ClosePage);
            }
            LetRun(SettleMs);
            return MemoryMb(QCoreApplication::applicationPid());
        };
        const double early = memoryAfter(Pages(200).first(20));
        // Both calls give the same 200 addresses, so this takes the 180 not yet opened, and the
        // second figure comes after 200 pages in all.
        const double late = memoryAfter(Pages(200).sliced(20));
        Report("memory after 200 pages, against 20", Against(late, early, "MB"), late / early, 1.10, "x");
    }
};

REGISTER_TEST(Benchmark);
#include "Benchmark.moc"
