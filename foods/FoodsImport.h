#pragma once

#include "foods/FoodData.h"
#include "model/UserFoodPath.h"

#include <cstddef>
#include <iosfwd>
#include <string>

// The largest personal food file an import reads: far more than the 65,301 entries a day
// can name take, so that a file beyond it is no personal food file at all.
inline constexpr std::size_t MAX_USERFOOD_FILE_BYTES = 64 << 20;

struct ImportRequest {
    std::string folder; // the FoodData Central download
    FoodDataFilter filter;
    std::string file; // the personal food file to add to; empty for the programs' own
};

// `tav-foods import`: adds the chosen foods of the data set to the personal food file, the
// one the programs read (FindUserFoodFile of `places`; the data folder's is made when the
// current folder has none) unless the request names one. The new file is made whole and
// then replaces the old one, so that a failure at any point leaves the old file as it was;
// nothing is written when no food is added. Writes what it added to `out`, and to `err`
// why nothing was: every failure is found before anything is written.
// 0, or 1 after a failure.
int RunImport(const ImportRequest& request, const UserFoodPlaces& places, std::ostream& out,
              std::ostream& err);
