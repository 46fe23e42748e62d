// The voices of the Speech menu.
#pragma once

#include "platform/kit/Command.h"

#include <QCoreApplication>

#include <span>

struct SpeechVoice
{
    CommandId id;
    const char* modeId;
    const char* name;
    const char* language;
    const char* synthesiserVoice;
};

class Voices
{
    Q_DECLARE_TR_FUNCTIONS(Voices)

public:
    // In menu order, which keeps each language together.
    static std::span<const SpeechVoice> All();
    static QString Label(const SpeechVoice& voice);

    // Empty when there is no such voice.
    static QString ModeIdOf(CommandId id);
    static QString SynthesiserVoiceOf(const QString& modeId);
};
