/*
 * Cuts a long list into pages and joins pages back in the same order. Whether a bag is flat or
 * paged is held in one global flag, so OpenBagList() must run while the flag still describes the
 * bag it is given.
 */
#include "kit/paged_lists.h"

#include <algorithm>

#include "protocol/globals.h"

namespace sortie {
namespace {

constexpr std::size_t kBagPageSize = 255;
constexpr std::size_t kBagPages = 10;

}  // namespace

Box CutIntoPages(const BoxList& elements, std::size_t page_size, std::size_t page_count) {
  std::vector<BoxList> pages(page_count);
  for (std::size_t index = 0; index < elements.size(); ++index) {
    // With 255 to a page and ten pages, index 600 goes to page 2, while index 2550 would go to
    // page 10 and is held on page 9. Both sizes must be at least 1.
    pages[std::min(index / page_size, page_count - 1)].push_back(elements[index]);
  }
  return pages;
}

BoxList JoinPages(const BoxList& pages) {
  BoxList elements;
  for (const Box& page : pages) std::ranges::move(page.List(), std::back_inserter(elements));
  return elements;
}

Box PackBagList(const BoxList& items) {
  const bool paged = items.size() > kBagPageSize;
  global::BOOL_BAG_ITEM_OVERLIST.Set(paged);
  return paged ? CutIntoPages(items, kBagPageSize, kBagPages) : Box(items);
}

BoxList OpenBagList(const Box& bag) {
  BoxList elements = bag.List();
  if (!global::BOOL_BAG_ITEM_OVERLIST.Bool()) return elements;
  // Fixes the outer list at ten pages before joining: extra entries are dropped and absent ones
  // become default boxes.
  elements.resize(kBagPages);
  return JoinPages(elements);
}

}  // namespace sortie
