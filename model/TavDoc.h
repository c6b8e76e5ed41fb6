#pragma once

#include "framework/core/Document.h"
#include "model/Food.h"

#include <array>

// A diary day: six meals, BREAKFAST to SNACK - Evening.
class CTavDoc : public CDocument {
public:
    std::array<CMeal, NUM_MEALS> m_meals;

    FileResult OnOpenDocument(const std::string& path) override;
    FileResult OnSaveDocument(const std::string& path) override;
    void DeleteContents() override;
};
