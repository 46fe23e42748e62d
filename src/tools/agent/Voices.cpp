/*
 * Holds the fixed table that ties each voice's menu command to a mode ID, a label and a
 * synthesiser voice. A menu choice goes from command to mode ID through ModeIdOf, and from there
 * to the synthesiser's name through SynthesiserVoiceOf. The table is constant and has no other
 * state beside it, so the lookups can be made in any order.
 */
#include "tools/agent/Voices.h"

// The array is static, so the span and the pointers in it stay valid for the whole run. Each call
// returns the same array, which is why the lookups below may compare an iterator from one call
// with the end from another.
std::span<const SpeechVoice> Voices::All()
{
    // The command numbers have gaps, such as 33103 and 33105, so a row cannot be worked out from
    // its number. QT_TR_NOOP only marks a text for the translators and leaves it as it is; Label
    // translates it when it is shown. Personal names are not marked. A new voice belongs next to
    // the others of its language, because the menu follows this order.
    static constexpr SpeechVoice voices[] = {
        {33100, "{CA141FD0-AC7F-11D1-97A3-006008273008}", QT_TR_NOOP("Adult Female #1"),
         QT_TR_NOOP("American English"), "en-us+f2"},
        {33101, "{CA141FD0-AC7F-11D1-97A3-006008273009}", QT_TR_NOOP("Adult Female #2"),
         QT_TR_NOOP("American English"), "en-us+f4"},
        {33102, "{CA141FD0-AC7F-11D1-97A3-006008273000}", QT_TR_NOOP("Adult Male #1"),
         QT_TR_NOOP("American English"), "en-us+m1"},
        {33104, "{CA141FD0-AC7F-11D1-97A3-006008273001}", QT_TR_NOOP("Adult Male #2"),
         QT_TR_NOOP("American English"), "en-us+m2"},
        {33106, "{CA141FD0-AC7F-11D1-97A3-006008273002}", QT_TR_NOOP("Adult Male #3"),
         QT_TR_NOOP("American English"), "en-us+m3"},
        {33107, "{CA141FD0-AC7F-11D1-97A3-006008273003}", QT_TR_NOOP("Adult Male #4"),
         QT_TR_NOOP("American English"), "en-us+m4"},
        {33108, "{CA141FD0-AC7F-11D1-97A3-006008273004}", QT_TR_NOOP("Adult Male #5"),
         QT_TR_NOOP("American English"), "en-us+m5"},
        {33110, "{CA141FD0-AC7F-11D1-97A3-006008273005}", QT_TR_NOOP("Adult Male #6"),
         QT_TR_NOOP("American English"), "en-us+m6"},
        {33112, "{CA141FD0-AC7F-11D1-97A3-006008273006}", QT_TR_NOOP("Adult Male #7"),
         QT_TR_NOOP("American English"), "en-us+m7"},
        {33113, "{CA141FD0-AC7F-11D1-97A3-006008273007}", QT_TR_NOOP("Adult Male #8"),
         QT_TR_NOOP("American English"), "en-us+m8"},
        {33114, "{227A0E40-A92A-11d1-B17B-0020AFED142E}", "Carol", QT_TR_NOOP("British English"), "en+f2"},
        {33116, "{227A0E41-A92A-11d1-B17B-0020AFED142E}", "Peter", QT_TR_NOOP("British English"), "en+m3"},
        {33117, "{A0DDCA40-A92C-11d1-B17B-0020AFED142E}", "Linda", QT_TR_NOOP("Dutch"), "nl+f2"},
        {33118, "{A0DDCA41-A92C-11d1-B17B-0020AFED142E}", "Alexander", QT_TR_NOOP("Dutch"), "nl+m3"},
        {33119, "{0879A4E0-A92C-11d1-B17B-0020AFED142E}", "Véronique", QT_TR_NOOP("French"), "fr+f2"},
        {33121, "{0879A4E1-A92C-11d1-B17B-0020AFED142E}", "Pierre", QT_TR_NOOP("French"), "fr+m3"},
        {33123, "{3A1FB760-A92B-11d1-B17B-0020AFED142E}", "Anna", QT_TR_NOOP("German"), "de+f2"},
        {33124, "{3A1FB761-A92B-11d1-B17B-0020AFED142E}", "Stefan", QT_TR_NOOP("German"), "de+m3"},
        {33125, "{7EF71700-A92D-11d1-B17B-0020AFED142E}", "Barbara", QT_TR_NOOP("Italian"), "it+f2"},
        {33127, "{7EF71701-A92D-11d1-B17B-0020AFED142E}", "Stefano", QT_TR_NOOP("Italian"), "it+m3"},
        {33129, "{A778E060-A936-11d1-B17B-0020AFED142E}", "Naoko", QT_TR_NOOP("Japanese"), "ja+f2"},
        {33130, "{A778E061-A936-11d1-B17B-0020AFED142E}", "Kenji", QT_TR_NOOP("Japanese"), "ja+m3"},
        {33131, "{12E0B720-A936-11d1-B17B-0020AFED142E}", "Shin-Ah", QT_TR_NOOP("Korean"), "ko+f2"},
        {33133, "{12E0B721-A936-11d1-B17B-0020AFED142E}", "Jun-Ho", QT_TR_NOOP("Korean"), "ko+m3"},
        {33135, "{8AA08CA0-A1AE-11d3-9BC5-00A0C967A2D1}", "Juliana", QT_TR_NOOP("Portuguese (Brazil)"),
         "pt-br+f2"},
        {33136, "{8AA08CA1-A1AE-11d3-9BC5-00A0C967A2D1}", "Alexandre", QT_TR_NOOP("Portuguese (Brazil)"),
         "pt-br+m3"},
        {33138, "{06377F80-D48E-11d1-B17B-0020AFED142E}", "Svetlana", QT_TR_NOOP("Russian"), "ru+f2"},
        {33139, "{06377F81-D48E-11d1-B17B-0020AFED142E}", "Boris", QT_TR_NOOP("Russian"), "ru+m3"},
        {33140, "{2CE326E0-A935-11d1-B17B-0020AFED142E}", "Carmen", QT_TR_NOOP("Spanish"), "es+f2"},
        {33142, "{2CE326E1-A935-11d1-B17B-0020AFED142E}", "Julio", QT_TR_NOOP("Spanish"), "es+m3"},
    };
    return voices;
}

QString Voices::Label(const SpeechVoice& voice)
{
    // Translated at each call, so the label follows the language in use. The first row gives
    // "Adult Female #1, American English" when there is no translation, and an unmarked name such
    // as "Anna" comes back from tr() unchanged.
    return tr(voice.name) + ", " + tr(voice.language);
}

QString Voices::ModeIdOf(CommandId id)
{
    // Searches by the id member. For 33114 it finds the row of "Carol" and returns that row's mode
    // ID, which SynthesiserVoiceOf turns into "en+f2".
    const auto voice = std::ranges::find(All(), id, &SpeechVoice::id);
    return voice == All().end() ? QString() : voice->modeId;
}

QString Voices::SynthesiserVoiceOf(const QString& modeId)
{
    // The comparison is case-sensitive and the table mixes capital and small letters in its IDs,
    // so a mode ID must be kept exactly as ModeIdOf returned it.
    const auto voice =
        std::ranges::find_if(All(), [&](const SpeechVoice& each) { return modeId == each.modeId; });
    return voice == All().end() ? QString() : voice->synthesiserVoice;
}
