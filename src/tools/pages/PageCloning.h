// Saving a page with those that it links to, or all open pages, into a folder that the user confirms.
#pragma once

#include "platform/engine/PageLinks.h"

// `page` and `pages` carry titles as their texts.
void ClonePage(const PageLink& page, const CDocument& document, QWidget& owner);
void SaveAllPages(const QList<PageLink>& pages, QWidget& owner);
