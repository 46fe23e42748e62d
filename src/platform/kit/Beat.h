// Repainting for what changes all the time while pages load.
#pragma once

class QWidget;

inline constexpr int BeatMs = 250;

// As update(), but together with all others that ask before the next beat. A window that holds a page is
// composed anew as a whole for the smallest change, and without a graphics card that holds the pages up.
void UpdateOnBeat(QWidget& widget);

// For a widget whose content is about to change: it goes on showing what it did until the next beat, and
// then paints what it has by then. Only for what the user is not at; setUpdatesEnabled(true) ends it sooner.
void PaintOnBeat(QWidget& widget);
