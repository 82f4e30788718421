// Long lists travel as a boxed list of boxed pages.
#pragma once

#include "host/box.h"

namespace sortie {

// Exactly `page_count` pages. The last takes whatever is left, and those past the end are empty.
Box CutIntoPages(const BoxList& elements, std::size_t page_size, std::size_t page_count);
BoxList JoinPages(const BoxList& pages);

// A bag list is flat up to 255 items and has ten pages beyond that. BOOL_BAG_ITEM_OVERLIST tells
// which: packing writes it, and opening reads it.
Box PackBagList(const BoxList& items);
BoxList OpenBagList(const Box& bag);

}  // namespace sortie
