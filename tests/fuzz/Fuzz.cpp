// The parsers of outside data, as targets for libFuzzer. scripts/fuzz builds and runs this.

#include "common/InternetShortcut.h"
#include "platform/agent/Character.h"
#include "platform/desktop/IcmpPackets.h"
#include "platform/desktop/IniFile.h"
#include "tools/dialogs/AnimPicture.h"
#include "tools/dialogs/GifWalk.h"
#include "tools/panels/Bookmarks.h"

#include <QApplication>
#include <QTemporaryFile>

namespace {

// Ends the process by a signal, which libFuzzer reports as a crash, keeping the input; unlike
// assert, it also works where NDEBUG is defined.
void Require(bool condition)
{
    if (!condition)
        std::abort();
}

void FuzzGifWalk(const QByteArray& data)
{
    if (!CGifWalk::IsGif(data))
        return;
    CGifWalk walk(data);
    // Each extracted piece is parsed again as a GIF of its own, whose screen must be exactly as
    // large as the frame's area.
    while (const auto blocks = walk.ExtractFrameBlocks())
        Require(CGifWalk(blocks->file).ScreenSize() == blocks->area.size());
}

void FuzzPicture(const QByteArray& data)
{
    CAnimPicture picture;
    if (!picture.LoadFromMemory(data))
        return;
    picture.Play();
    constexpr int FurtherFrames = 8;
    // This function runs no event loop, so the timer's signal is raised by hand, which steps on
    // without waiting; the cap bounds the time a long animation can take.
    for (int i = 0; i < FurtherFrames && picture.IsAnimatedGif(); ++i)
        QMetaObject::invokeMethod(picture.findChild<QTimer*>(), "timeout");
}

void FuzzShortcut(const QByteArray& data)
{
    QTemporaryFile file;
    // Flushed, because the reader opens the file by name and would miss bytes still in this
    // object's buffer.
    Require(file.open() && file.write(data) == data.size() && file.flush());
    const QString address = ReadInternetShortcut(file.fileName());
    Require(!address.contains('\n'));
}

void FuzzBookmarks(const QByteArray& data)
{
    // The rewritten text must parse again; the two results are not compared.
    if (const auto bookmarks = ParseBookmarks(data))
        Require(ParseBookmarks(FormatBookmarks(*bookmarks)).has_value());
}

void FuzzCharacter(const QByteArray& data)
{
    const auto character = CCharacter::Parse(data);
    if (!character)
        return;
    for (const char* name : {CCharacter::Idle, CCharacter::Speaking}) {
        for (const CharacterFrame& frame : character->AnimationNamed(name))
            Require(character->Render(frame, 1).size() == character->Size());
    }
}

void FuzzIcmp(const QByteArray& data)
{
    IcmpChecksum(data);
    ParseEchoReply(data);
    if (const auto packet = ParseIpv4Packet(data))
        ParseEchoReply(packet->payload);
}

// Whatever the file held, what is written is read back.
void FuzzProfile(const QByteArray& data)
{
    QTemporaryFile file;
    Require(file.open() && file.write(data) == data.size() && file.flush());
    // The values hold characters that mean something in an INI file: a blank at the start, a line
    // end, brackets and an equals sign.
    const CIniFile::Section values{{"a", " x\n"}, {"b", "[c]=d"}, {"e", ""}};
    CIniFile(file.fileName()).WriteSection("s", values);
    Require(CIniFile(file.fileName()).ReadSection("s") == values);
    // QTemporaryFile deletes only its own file, so a copy set aside next to it would outlive the
    // run.
    QFile::remove(file.fileName() + ".damaged");
}

const QHash<QString, void (*)(const QByteArray&)> Targets = {
    {"gif", FuzzGifWalk},         {"picture", FuzzPicture},     {"shortcut", FuzzShortcut},
    {"bookmarks", FuzzBookmarks}, {"character", FuzzCharacter}, {"icmp", FuzzIcmp},
    {"profile", FuzzProfile},
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    // Static, because QApplication keeps a reference to the count for as long as it lives.
    static int qtArgumentCount = 1;
    new QApplication(qtArgumentCount, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    // Looked up once, at the first input; an unknown name gives a null pointer, which the next
    // line turns into an abort.
    static const auto target = Targets.value(qEnvironmentVariable("WAYFARER_FUZZ_TARGET"));
    Require(target);
    // A copy would have spare bytes at its end, and hide a read of them.
    target(QByteArray::fromRawData(data, static_cast<qsizetype>(size)));
    return 0;
}
