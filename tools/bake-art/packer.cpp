/*
 * Fits rectangles into a bin of fixed size by trying many greedy packings until one succeeds.
 * `packRectangles` varies the weights and the rule, `packByWeight` places the heaviest rectangles
 * first, and `Bin` finds the best spot for each and updates its free spaces. A try ends at the
 * first rectangle that finds no room, and the next starts with a fresh bin.
 */
#include "bake-art/packer.hpp"

#include <algorithm>
#include <numeric>
#include <random>

namespace bake {
namespace {

/// Rates putting `used` in the top left corner of `space`. Lower is better.
using Rating = std::pair<int, int>;
using Rule = Rating (*)(Rect used, Rect space);

// Ratings compare by their first number, then by the second. The first rule looks for the tightest
// fit: 30 by 20 in a space of 100 by 25 leaves 70 and 5, so it rates {5, 70}. The next two keep to
// the top and to the left, and the last prefers the smallest space.
constexpr Rule rules[] = {
    [](Rect used, Rect space) -> Rating {
        return std::minmax({space.width - used.width, space.height - used.height});
    },
    [](Rect used, Rect) -> Rating {
        return {used.bottom(), used.x};
    },
    [](Rect used, Rect) -> Rating {
        return {used.right(), used.y};
    },
    [](Rect used, Rect space) -> Rating {
        return {space.width * space.height, used.bottom()};
    },
};

/// How early a rectangle is placed: the awkward ones go first.
constexpr int (*bulks[])(Size) = {
    [](Size size) { return size.width * size.height; },
    [](Size size) { return std::max(size.width, size.height); },
    [](Size size) { return size.height; },
    [](Size size) { return size.width; },
    [](Size size) { return size.width + size.height; },
};

// Rectangles that merely share an edge do not overlap.
bool overlaps(Rect a, Rect b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

bool encloses(Rect outer, Rect inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() &&
           outer.bottom() >= inner.bottom();
}

/// MaxRects: the free room is kept as every largest empty rectangle, and these may overlap each other.
class Bin {
public:
    explicit Bin(Size size) : spaces_{{0, 0, size.width, size.height}} {}

    std::optional<Placement> place(Size size, bool mayRotate, Rule rule) {
        std::optional<Placement> best;
        Rating bestRating;
        const auto consider = [&](Rect space, int width, int height, bool rotated) {
            const Rect used{space.x, space.y, width, height};
            // `bestRating` has a meaning only once `best` is set, hence the order of the test. On
            // equal ratings the earlier candidate stays, so the upright position wins over the
            // rotated one in the same space.
            if (!encloses(space, used) || (best && rule(used, space) >= bestRating)) return;
            best = {used, rotated};
            bestRating = rule(used, space);
        };
        for (const Rect& space : spaces_) {
            consider(space, size.width, size.height, false);
            if (mayRotate) consider(space, size.height, size.width, true);
        }
        if (best) occupy(best->area);
        return best;
    }

private:
    // Keeps two rules: no free space overlaps a placed rectangle, and none lies inside another.
    // Each space that `used` touches is cut into the strips to its left, above, right and below,
    // at full length. Placing 30 by 20 in the corner of an empty 100 by 100 bin leaves 70 by 100
    // on the right and 100 by 80 below; the other two strips are empty and dropped.
    void occupy(Rect used) {
        std::vector<Rect> remains;
        for (const Rect& space : spaces_) {
            if (!overlaps(space, used)) continue;
            remains.push_back({space.x, space.y, used.x - space.x, space.height});
            remains.push_back({space.x, space.y, space.width, used.y - space.y});
            remains.push_back({used.right(), space.y, space.right() - used.right(), space.height});
            remains.push_back({space.x, used.bottom(), space.width, space.bottom() - used.bottom()});
        }
        // The cut spaces must go before the strips are added, or they would enclose their own
        // strips and have them discarded.
        std::erase_if(spaces_, [&](Rect space) { return overlaps(space, used); });
        for (const Rect& remain : remains) {
            if (remain.width <= 0 || remain.height <= 0) continue;
            if (std::ranges::any_of(spaces_, [&](Rect space) { return encloses(space, remain); })) continue;
            std::erase_if(spaces_, [&](Rect space) { return encloses(remain, space); });
            spaces_.push_back(remain);
        }
    }

    std::vector<Rect> spaces_;
};

std::optional<std::vector<Placement>> packByWeight(const std::vector<Size>& sizes,
                                                   const std::vector<double>& weights, Size binSize,
                                                   bool mayRotate, Rule rule) {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts from heavy to light; equal weights keep the order of the input.
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t i) { return weights[i]; });

    Bin bin(binSize);
    std::vector<Placement> placements(sizes.size());
    for (const std::size_t i : order) {
        const auto placement = bin.place(sizes[i], mayRotate, rule);
        if (!placement) return std::nullopt;
        // Stored under the index of the input, not in the order of placing, so callers can match
        // placements to sizes.
        placements[i] = *placement;
    }
    return placements;
}

}  // namespace

// Returns the first packing that fits, not the tightest. No sizes give an empty list, and
// `nullopt` comes only after all 100 rounds of 5 orders and 4 rules, 2000 tries, have failed.
std::optional<std::vector<Placement>> packRectangles(const std::vector<Size>& sizes, Size bin,
                                                     bool mayRotate) {
    // No one order or rule suits every atlas, and a try is cheap. After the first round the orders are
    // shaken up a little, with a fixed seed so that the layout repeats.
    constexpr int rounds = 100;
    std::minstd_rand random;
    for (int round = 0; round < rounds; ++round) {
        for (const auto bulk : bulks) {
            std::vector<double> weights;
            for (const Size size : sizes) {
                // Adds between 0 and 39.9 percent, so a bulk of 1000 weighs 1000 to 1399, and a
                // rectangle can only overtake others that are less than 40 percent bulkier.
                const double shake = round == 0 ? 0 : static_cast<double>(random() % 400) / 1000;
                weights.push_back(bulk(size) * (1 + shake));
            }
            for (const Rule rule : rules) {
                if (auto placements = packByWeight(sizes, weights, bin, mayRotate, rule)) return placements;
            }
        }
    }
    return std::nullopt;
}

}  // namespace bake
