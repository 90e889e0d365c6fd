#pragma once

#include <set>
#include <string>

#include "bake-art/template.hpp"

namespace bake {

/// Turns a source into a complete SVG document: expanded, with the shared definitions and ramp gradients.
class SvgComposer {
public:
    explicit SvgComposer(const fs::path& artDir);

    Expansion compose(const fs::path& source, const Parameters& parameters,
                      const std::string& wantedAt) const;

private:
    std::string definitionsFor(const std::string& svg) const;

    Palette palette_;
    std::string sharedDefinitions_;
};

/// The ids that a document points at but lacks. The renderer would draw nothing for them, silently.
std::set<std::string> danglingReferences(const std::string& svg);

}  // namespace bake
