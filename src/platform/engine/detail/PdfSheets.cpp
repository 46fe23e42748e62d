/*
 * Finds the module on first use, takes its reader function and hands PDFs to it. The outcome is
 * kept until the process ends, so a failed search is not repeated either. Load() only makes the
 * search happen early.
 */
#include "platform/engine/detail/PdfSheets.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {

constexpr char ModuleName[] = "wayfarer-pdf";

struct Module
{
    PdfSheets::Reader read = nullptr;
    QString whyMissing;
};

// Beside the program, as in the build, or where it is installed. It stays loaded until the process ends.
const Module& Loaded()
{
    // Built once even if a worker in Load() meets the interface thread in Read(): the later one
    // waits.
    static const Module module = [] {
        const QDir programFolder(QCoreApplication::applicationDirPath());
        QString why;
        for (const QString& folder : {programFolder.path(), programFolder.filePath(WAYFARER_MODULE_FOLDER)}) {
            QLibrary library(QDir(folder).filePath(ModuleName));
            library.setLoadHints(QLibrary::PreventUnloadHint);
            if (!library.load()) {
                // Each folder overwrites this, so after two failures only the second folder's
                // reason is left.
                why = library.errorString();
                continue;
            }
            if (const auto read = reinterpret_cast<PdfSheets::Reader>(library.resolve(PdfSheets::ReaderName)))
                return Module{read, {}};
            why = library.errorString();
        }
        return Module{nullptr, why};
    }();
    return module;
}

} // namespace

std::unique_ptr<CPdfSheets> PdfSheets::Read(const QByteArray& pdf)
{
    return std::unique_ptr<CPdfSheets>(Loaded().read ? Loaded().read(pdf) : nullptr);
}

QString PdfSheets::WhyMissing()
{
    return Loaded().whyMissing;
}

void PdfSheets::Load()
{
    Loaded();
}
