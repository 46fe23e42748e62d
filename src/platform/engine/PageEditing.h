// Changing a page, and moving about in it, on the user's command.
#pragma once

#include "platform/engine/Document.h"

enum class EditAction
{
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    SelectAll,
};

void Edit(const CDocument& document, EditAction action);

void ToggleDesignMode(const CDocument& document, QObject* context, std::function<void(bool isOn)> done);
void ReadDesignMode(const CDocument& document, QObject* context, std::function<void(bool isOn)> done);

// Scrolling also ends at the bottom, and when the user clicks, types or turns the wheel.
void ToggleAutoScroll(const CDocument& document);
