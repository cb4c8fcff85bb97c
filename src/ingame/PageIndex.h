#pragma once

#include "core/Records.h"

namespace spellbough {

/// A page's number when the pages of all groups are counted in order from 0. A page that holds no level counts as the
/// last one before its group, and a group that does not exist as the nearest that does.
std::size_t globalPageIndex(const DataLevelGame& levels, int group, int page);

/// The same for the page that the level cursor is on.
std::size_t currentPageIndex();

} // namespace spellbough
