/*
 * Reads a skeleton from JSON and checks it as it goes, so that the posing code can use indices and
 * keys without checks of its own. `readSkeletonData` parses the text and reads bones, then slots,
 * then animations, since each part looks up names in the ones before it and stores them as
 * indices. All values are reached through `Node`, which carries the path to its place in the file.
 * The first problem throws std::runtime_error with that path, and no half-read skeleton is
 * returned.
 */
#include "engine/skeleton/skeleton-data.hpp"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;

// Together these keep every world transform finite in single precision, whatever the file says.
constexpr int MAX_NUMBER = 10000;
// A bone's own scale and its animated factor may each reach 10, so 16 bones in a chain multiply to
// at most 100^16, or 1e32. An offset of 10000 at that scale is 1e36, still below the float limit
// of about 3.4e38.
constexpr int MAX_SCALE = 10;
constexpr int MAX_DEPTH = 16;
// Names are looked up by linear search, so their number is bounded too.
constexpr std::size_t MAX_NAMED_ITEMS = 256;

constexpr std::array<std::pair<std::string_view, Ease>, 11> EASES{{
    {"linear", Ease::LINEAR},
    {"flat", Ease::FLAT},
    {"smooth", Ease::SMOOTH},
    {"soft-smooth", Ease::SOFT_SMOOTH},
    {"sharp-smooth", Ease::SHARP_SMOOTH},
    {"in", Ease::EASE_IN},
    {"soft-in", Ease::SOFT_EASE_IN},
    {"sharp-in", Ease::SHARP_EASE_IN},
    {"out", Ease::EASE_OUT},
    {"soft-out", Ease::SOFT_EASE_OUT},
    {"sharp-out", Ease::SHARP_EASE_OUT},
}};

// A JSON value that knows where it stands in its file, so that every complaint can say so.
class Node {
public:
    // Holds a pointer to the JSON and a view of the file name, so both must outlive the node and
    // its copies.
    Node(const Json& json, std::string_view fileName, std::string path = {})
        : json_(&json), fileName_(fileName), path_(std::move(path)) {}

    // The message reads like `hero.json: bones[2].on: no earlier bone named "hip"`. At the root
    // the path is empty and left out.
    [[noreturn]] void fail(const std::string& problem) const {
        throw std::runtime_error(std::string(fileName_) + ": " + (path_.empty() ? "" : path_ + ": ") +
                                 problem);
    }

    // Refusing strange keys turns a misspelling into an error instead of a silent default.
    void allowKeys(std::initializer_list<std::string_view> known) const {
        // `members` also refuses anything but an object, so after this call the keys can be looked
        // up.
        for (const auto& [key, member] : members()) {
            if (std::ranges::find(known, key) == known.end()) member.fail("unknown key");
        }
    }

    // A key whose value is null counts as found, which lets `show` tell an explicit null from a
    // missing key.
    std::optional<Node> find(const std::string& key) const {
        const auto found = json_->find(key);
        if (found == json_->end()) return std::nullopt;
        return Node(*found, fileName_, pathTo(key));
    }

    Node get(const std::string& key) const {
        std::optional<Node> member = find(key);
        // The missing member has no node, so one is made on its parent's JSON just to put the key
        // into the path.
        if (!member) Node(*json_, fileName_, pathTo(key)).fail("missing");
        return *member;
    }

    // The library's default object sorts its keys, so members come in alphabetical order, not in
    // the order of the file.
    std::vector<std::pair<std::string, Node>> members() const {
        if (!json_->is_object()) fail("expected an object");
        if (json_->size() > MAX_NAMED_ITEMS) fail("too many entries");
        std::vector<std::pair<std::string, Node>> result;
        for (const auto& item : json_->items()) {
            result.emplace_back(item.key(), Node(item.value(), fileName_, pathTo(item.key())));
        }
        return result;
    }

    std::vector<Node> items() const {
        if (!json_->is_array()) fail("expected a list");
        std::vector<Node> result;
        for (const Json& item : *json_) {
            // The size before the insertion is the item's index, counted from 0.
            result.emplace_back(item, fileName_, path_ + "[" + std::to_string(result.size()) + "]");
        }
        return result;
    }

    std::vector<Node> items(std::size_t fewest, std::size_t most) const {
        std::vector<Node> result = items();
        if (result.size() < fewest || result.size() > most) {
            // Gives "a list of 4 items" when both bounds agree, and "a list of 2 to 3 items" when
            // they differ.
            const std::string range = fewest == most ? "" : " to " + std::to_string(most);
            fail("expected a list of " + std::to_string(fewest) + range + " items");
        }
        return result;
    }

    float number(int lowest, int highest) const {
        // The type is tested first because `get` throws the library's own error on a non-number.
        // Comparing as double refuses 10000.0001, which a float would round to 10000, and keeps
        // huge values from being narrowed at all.
        if (!json_->is_number() || json_->get<double>() < lowest || json_->get<double>() > highest) {
            fail("expected a number from " + std::to_string(lowest) + " to " + std::to_string(highest));
        }
        return json_->get<float>();
    }

    std::string text() const {
        if (!json_->is_string()) fail("expected a name");
        return json_->get<std::string>();
    }

    bool isNull() const { return json_->is_null(); }

private:
    std::string pathTo(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }

    const Json* json_;
    std::string_view fileName_;
    std::string path_;
};

float readAngle(const Node& node) {
    return node.number(-MAX_NUMBER, MAX_NUMBER);
}

Vec2 readPair(const Node& node, int limit) {
    const std::vector<Node> items = node.items(2, 2);
    return {items[0].number(-limit, limit), items[1].number(-limit, limit)};
}

Vec2 readOffset(const Node& node) {
    return readPair(node, MAX_NUMBER);
}

Vec2 readScale(const Node& node) {
    return readPair(node, MAX_SCALE);
}

Color readColor(const Node& node) {
    const std::vector<Node> items = node.items(4, 4);
    return {items[0].number(0, 1), items[1].number(0, 1), items[2].number(0, 1), items[3].number(0, 1)};
}

Ease readEase(const Node& node) {
    const std::string name = node.text();
    for (const auto& [knownName, curve] : EASES) {
        if (knownName == name) return curve;
    }
    node.fail("unknown curve \"" + name + "\"");
}

// Each of the three keys is optional, and a missing one leaves the default of `BonePose`.
BonePose readPlacement(const Node& node) {
    BonePose pose;
    if (const auto at = node.find("at")) pose.position = readOffset(*at);
    if (const auto turn = node.find("turn")) pose.rotation = readAngle(*turn);
    if (const auto size = node.find("size")) pose.scale = readScale(*size);
    return pose;
}

// Turns a name into its index in `list`. `where` is the node that gets the blame, and `kind`
// completes the message.
template <typename Named>
std::size_t indexOf(const std::vector<Named>& list, const std::string& name, const std::string& kind,
                    const Node& where) {
    const auto found = std::ranges::find(list, name, &Named::name);
    if (found == list.end()) where.fail("no " + kind + " named \"" + name + "\"");
    return static_cast<std::size_t>(found - list.begin());
}

// `earlier` holds the items read so far, so of two equal names the second is reported.
template <typename Named>
std::string readNewName(const Node& node, const std::vector<Named>& earlier) {
    std::string name = node.text();
    // A track's heading separates its targets with blanks.
    if (name.empty() || name.find(' ') != std::string::npos) node.fail("expected one word");
    if (std::ranges::find(earlier, name, &Named::name) != earlier.end()) {
        node.fail("\"" + name + "\" is used twice");
    }
    return name;
}

// Null means no picture. A name becomes an index into this slot's own pictures, so the same name
// can have different numbers in two slots.
AttachmentChoice readChoice(const Node& node, const SlotData& slot) {
    if (node.isNull()) return std::nullopt;
    return indexOf(slot.attachments, node.text(), "picture of \"" + slot.name + "\"", node);
}

// A bone without a parent has depth 1. The bone comes as its own argument because it is not in the
// list yet. The climb ends because a parent always stands earlier in the list.
int depthOf(const BoneData& bone, const std::vector<BoneData>& bones) {
    return bone.parent ? 1 + depthOf(bones[*bone.parent], bones) : 1;
}

BoneData readBone(const Node& node, const std::vector<BoneData>& earlier) {
    node.allowKeys({"name", "on", "at", "turn", "size"});
    BoneData bone;
    bone.name = readNewName(node.get("name"), earlier);
    bone.setup = readPlacement(node);
    if (const auto parent = node.find("on")) {
        // Parents come first, which rules out cycles and lets one pass compute the world transforms.
        bone.parent = indexOf(earlier, parent->text(), "earlier bone", *parent);
        // The sixteenth bone of a chain passes and a seventeenth on top of it is refused.
        if (depthOf(bone, earlier) > MAX_DEPTH) parent->fail("the chain of bones is too long");
    }
    return bone;
}

SlotData readSlot(const Node& node, const SkeletonData& data) {
    node.allowKeys({"name", "on", "show", "tint", "pictures"});
    SlotData slot;
    slot.name = readNewName(node.get("name"), data.slots);
    const Node bone = node.get("on");
    slot.bone = indexOf(data.bones, bone.text(), "bone", bone);
    for (const auto& [name, picture] : node.get("pictures").members()) {
        picture.allowKeys({"at", "turn", "size"});
        // The binding follows the order of the pose's fields and the braces below that of the
        // attachment's, so rotation moves from second place to last. Reordering either type could
        // swap floats without an error.
        const auto [position, rotation, scale] = readPlacement(picture);
        slot.attachments.push_back({name, position.x, position.y, scale.x, scale.y, rotation});
    }
    // Has to come after the pictures, among which `readChoice` looks for the name.
    if (const auto show = node.find("show")) slot.setupAttachment = readChoice(*show, slot);
    if (const auto tint = node.find("tint")) slot.setupColor = readColor(*tint);
    return slot;
}

// Reads one track into a timeline for one target. A key is a time, a value and perhaps a curve,
// such as `[0.5, [10, 0], "in"]`, and `readValue` reads the middle part. The checks here give
// `sample` what it counts on: at least one key, and times that rise.
template <typename Value, typename ReadValue>
void addTimeline(std::vector<Timeline<Value>>& timelines, std::size_t target, const Node& track,
                 float duration, ReadValue readValue) {
    // Headings such as "turn head" and "turn head neck" are different keys in JSON, yet both turn
    // the head, and the pose would add both turns.
    if (std::ranges::find(timelines, target, &Timeline<Value>::target) != timelines.end()) {
        track.fail("a target has two tracks of this kind");
    }
    std::vector<Keyframe<Value>> keys;
    for (const Node& node : track.items()) {
        const std::vector<Node> fields = node.items(2, 3);
        Keyframe<Value> key{fields[0].number(0, MAX_NUMBER), readValue(fields[1])};
        // The curve shapes the way from the key before to this one.
        if (fields.size() == 3) key.arrival = readEase(fields[2]);
        if (key.time > duration) node.fail("the key lies after the animation's end");
        // Equal times are refused as well, because `sample` divides by the gap between two keys.
        // They are compared as floats, so two times that round to the same float count as equal.
        if (!keys.empty() && key.time <= keys.back().time) node.fail("times must rise from key to key");
        keys.push_back(key);
    }
    if (keys.empty()) track.fail("expected at least one key");
    timelines.push_back({target, std::move(keys)});
}

// The heading is a verb and its targets: "turn head", "show eye-left eye-right".
void readTrack(const std::string& heading, const Node& track, const SkeletonData& data,
               SkeletonAnimation& animation) {
    std::istringstream words(heading);
    std::string verb;
    std::string target;
    if (!(words >> verb >> target)) track.fail("expected a verb and its targets");
    // Both lookups read `target` when they are called, so they follow the loop below. They run
    // after the verb is known, which decides whether the name is a bone's or a slot's.
    const auto bone = [&] { return indexOf(data.bones, target, "bone", track); };
    const auto slot = [&] { return indexOf(data.slots, target, "slot", track); };
    // The first target was read by the check above, so the body runs once before the next word is
    // asked for.
    do {
        if (verb == "move") {
            addTimeline(animation.translations, bone(), track, animation.duration, readOffset);
        } else if (verb == "turn") {
            addTimeline(animation.rotations, bone(), track, animation.duration, readAngle);
        } else if (verb == "size") {
            addTimeline(animation.scales, bone(), track, animation.duration, readScale);
        } else if (verb == "tint") {
            addTimeline(animation.colors, slot(), track, animation.duration, readColor);
        } else if (verb == "show") {
            const std::size_t index = slot();
            // The track is read afresh for each target. "show eye-left eye-right" needs this,
            // since a picture's index depends on the slot.
            addTimeline(animation.attachments, index, track, animation.duration,
                        [&](const Node& node) { return readChoice(node, data.slots[index]); });
        } else {
            track.fail("unknown verb \"" + verb + "\"");
        }
    } while (words >> target);
}

SkeletonAnimation readAnimation(const std::string& name, const Node& node, const SkeletonData& data) {
    SkeletonAnimation animation;
    animation.name = name;
    // Comes before the lookup of `seconds`, so that a value that is no object is reported as such
    // and not as a missing key.
    const auto members = node.members();
    const Node seconds = node.get("seconds");
    animation.duration = seconds.number(0, MAX_NUMBER);
    // The range check above lets 0 through, but a looping animation takes its time modulo the
    // duration, which gives no number for 0.
    if (animation.duration <= 0) seconds.fail("must be above zero");
    for (const auto& [heading, track] : members) {
        // Any other key is taken for a track's heading, so a misspelt one fails there as an
        // unknown verb or a missing target.
        if (heading != "seconds") readTrack(heading, track, data, animation);
    }
    return animation;
}

// Turns the library's parse errors into the std::runtime_error that the rest of the reader throws,
// with the file's name in front.
Json parse(std::string_view json, std::string_view fileName) {
    try {
        return Json::parse(json);
    } catch (const Json::exception& error) {
        throw std::runtime_error(std::string(fileName) + ": " + error.what());
    }
}

}  // namespace

// Returns null for an unknown name. The pointer leads into the vector, so it holds as long as the
// data lives and its animations are not changed.
const SkeletonAnimation* SkeletonData::findAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &SkeletonAnimation::name);
    return found == animations.end() ? nullptr : &*found;
}

// The set drops names that several slots share and returns the rest in sorted order.
std::vector<std::string> SkeletonData::attachmentNames() const {
    std::set<std::string> names;
    for (const SlotData& slot : slots) {
        for (const RegionAttachment& attachment : slot.attachments) names.insert(attachment.name);
    }
    return {names.begin(), names.end()};
}

std::shared_ptr<const SkeletonData> readSkeletonData(std::string_view json, std::string_view fileName) {
    // Must stay alive until the last node has been read, as nodes point into it.
    const Json document = parse(json, fileName);
    const Node root(document, fileName);
    root.allowKeys({"bones", "slots", "animations"});

    auto data = std::make_shared<SkeletonData>();
    data->fileName = fileName;
    for (const Node& node : root.get("bones").items(1, MAX_NAMED_ITEMS)) {
        // The bone is read before it is added, so the list holds just the earlier ones and a bone
        // cannot name itself as its parent.
        data->bones.push_back(readBone(node, data->bones));
    }
    for (const Node& node : root.get("slots").items(0, MAX_NAMED_ITEMS)) {
        data->slots.push_back(readSlot(node, *data));
    }
    for (const auto& [name, node] : root.get("animations").members()) {
        data->animations.push_back(readAnimation(name, node, *data));
    }
    return data;
}

}  // namespace engine
