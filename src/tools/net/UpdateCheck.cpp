#include "tools/net/UpdateCheck.h"

#include "common/HttpFetcher.h"
#include "common/Product.h"
#include "common/Settings.h"
#include "common/ShellServices.h"
#include "platform/kit/Dialogs.h"

namespace {

// The answer is a date stamp; anything longer is not one. The user waits under the wait cursor.
constexpr qint64 LongestAnswer = 1024;
constexpr std::chrono::seconds Patience(30);

void ReportVersion(ShellServices& shell, const HttpResult& result)
{
    // An answer without a stamp comes from somebody else, such as a hotel's sign-in page, and a number that
    // is not a day would be shown as one.
    const QString stamp = QString::fromUtf8(result.body).trimmed();
    if (!result.IsSuccess() || !Product::IsStamp(stamp)) {
        PostMessage(shell.OwnerWindow(),
                    "Connect to " + Product::MakerAddress({}) + " failed!\r\nTry later please...");
    } else if (Product::StampValue(stamp) <= Product::StampValue(Profile::Read(Settings::Build))) {
        PostMessage(shell.OwnerWindow(), "Wayfarer Browser you are using now is the latest version.",
                    QMessageBox::Information);
    } else {
        const QString question = QString("New version had been released on %1, %2, %3\r\n"
                                         "Do you want to download the new version Wayfarer Browser?")
                                     .arg(stamp.left(4), stamp.mid(4, 2), stamp.mid(6, 2));
        if (AskYesNo(shell.OwnerWindow(), question))
            shell.OpenPage(Product::MakerAddress("/download/"), OpenInFront | ReuseBlank);
    }
}

} // namespace

void CheckForNewVersion(ShellServices& shell)
{
    auto* fetcher = new CHttpFetcher(shell.OwnerWindow());
    fetcher->SetSizeLimit(LongestAnswer);
    fetcher->SetDeadline(Patience);
    fetcher->GetUrl(
        Product::MakerAddress("/version.txt"),
        [&shell, fetcher,
         waitCursor = std::make_shared<std::optional<CWaitCursor>>(std::in_place)](const HttpResult& result) {
            waitCursor->reset();
            fetcher->deleteLater();
            ReportVersion(shell, result);
        });
}
