#include "bake/people/anatomy.h"

#include <fmt/core.h>

#include <map>
#include <optional>

namespace bake::people {
namespace {

struct Side {
    std::string_view Suffix;
    float Sign; ///< Of its x.
};
constexpr std::array<Side, 2> BothSides{{{".L", -1}, {".R", 1}}};

/// A place on the skin: where it is, the way out of the body, and the bone that carries it.
struct Site {
    Vec3 Position;
    Vec3 Outward;
    int Bone;
};

class Anatomist {
public:
    Anatomist(engine::ModelData& model, const BodyPlan& body) : _model(model), _body(body) {}

    Vec3 Joint(std::string_view bone) const { return _body.Joints[BoneIndex(bone)]; }
    Vec3 EyesMiddle() const { return (Joint("eye.L") + Joint("eye.R")) / 2.0f; }

    /// The bare vertex nearest to `target` that faces roughly `facing`; none if the clothes cover all near it.
    std::optional<Site> OnSkin(Vec3 target, Vec3 facing, std::string_view bone, float reach = 0.06f) const {
        facing = glm::normalize(facing);
        std::optional<std::size_t> best;
        float bestDistance = reach * reach;
        for (std::size_t vertex = 0; vertex < _body.Positions.size(); ++vertex) {
            if (!_body.IsBare[vertex] || glm::dot(_body.Normals[vertex], facing) < 0.35f) continue;
            const float distance = engine::SqrDistance(_body.Positions[vertex], target);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = vertex;
            }
        }
        if (!best) return std::nullopt;
        return Site{_body.Positions[*best], _body.Normals[*best], BoneIndex(bone)};
    }

    /// The body's surface nearest `target` that faces `facing`, bare or not, lifted out over whatever the clothes
    /// lay on it there: a mark on the back is seen on the shirt, as if clawed through it.
    std::optional<Site> OnOutfit(Vec3 target, Vec3 facing, std::string_view bone, float reach = 0.06f) const {
        facing = glm::normalize(facing);
        std::optional<std::size_t> best;
        float bestDistance = reach * reach;
        for (std::size_t vertex = 0; vertex < _body.Positions.size(); ++vertex) {
            if (glm::dot(_body.Normals[vertex], facing) < 0.6f) continue;
            const float distance = engine::SqrDistance(_body.Positions[vertex], target);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = vertex;
            }
        }
        if (!best) return std::nullopt;
        const Vec3 skin = _body.Positions[*best];
        const Vec3 outward = glm::normalize(_body.Normals[*best]);
        // The outermost layer within a thumb's width of the line out of the skin.
        float lift = 0;
        for (const Vec3& cloth : _body.Outfit) {
            const float along = glm::dot(cloth - skin, outward);
            if (along <= 0 || along > 0.08f) continue;
            if (glm::length(cloth - skin - outward * along) < 0.025f) lift = std::max(lift, along);
        }
        return Site{skin + outward * (lift + 0.004f), outward, BoneIndex(bone)};
    }

    /// A scene object under `site.Bone` whose +Z runs into the body, so that a viewer outside sees it at about 180
    /// degrees from its forward.
    void AddPoint(const std::string& name, const Site& site) {
        const Vec3 inward = -glm::normalize(site.Outward);
        const Vec3 up = std::abs(inward.y) > 0.9f ? engine::axis::Forward : engine::axis::Up;
        _model.Nodes.push_back({.Name = name,
                                .Parent = site.Bone,
                                .Position = site.Position - _body.Joints[site.Bone],
                                .Rotation = engine::LookRotation(inward, up)});
    }

    void AddSlot(const std::string& name, Vec3 position) {
        const int head = BoneIndex("head");
        _model.Nodes.push_back({.Name = name, .Parent = head, .Position = position - _body.Joints[head]});
    }

    std::map<std::string, Site, std::less<>> Sites() const {
        std::map<std::string, Site, std::less<>> sites;
        const auto add = [&](const std::string& name, const std::optional<Site>& site) {
            if (site) sites.emplace(name, *site);
        };
        const Vec3 eyes = EyesMiddle();
        add("forehead", OnSkin(eyes + Vec3(0, 0.05f, 0.02f), {0, 0.25f, 1}, "head"));
        // The lips are looked at straight on, whichever way their skin turns.
        if (auto mouth = OnSkin(eyes + Vec3(0, -0.072f, 0.03f), {0, 0, 1}, "head", 0.03f)) {
            mouth->Outward = engine::axis::Forward;
            add("mouth", mouth);
        }
        add("chin", OnSkin(eyes + Vec3(0, -0.11f, 0.02f), {0, -0.2f, 1}, "head"));
        const Vec3 neck = (Joint("neck01") + Joint("neck03")) / 2.0f;
        for (const Side& side : BothSides) {
            const std::string suffix(side.Suffix);
            const float out = side.Sign;
            const Vec3 eye = Joint("eye" + suffix);
            add("cheek" + suffix, OnSkin(eye + Vec3(out * 0.012f, -0.038f, 0.0f), {out * 0.45f, -0.1f, 1}, "head"));
            add("eye" + suffix, Site{eye + Vec3(0, 0, 0.012f), engine::axis::Forward, BoneIndex("eye" + suffix)});
            add("neck" + suffix, OnSkin(neck + Vec3(out * 0.05f, 0, 0.015f), {out, 0, 0.3f}, "neck01"));
            const Vec3 wrist = Joint("wrist" + suffix);
            const Vec3 knuckles = Joint("finger3-1" + suffix);
            add("hand" + suffix, OnSkin(glm::mix(wrist, knuckles, 0.5f) + Vec3(out * 0.02f, 0, 0), {out, 0.35f, 0},
                                        "wrist" + suffix, 0.04f));
            const Vec3 forearm = glm::mix(Joint("lowerarm01" + suffix), wrist, 0.55f);
            add("forearm" + suffix,
                OnSkin(forearm + Vec3(out * 0.03f, 0, 0.01f), {out, 0.1f, 0.5f}, "lowerarm01" + suffix, 0.05f));
        }
        // Low on the back, just above the belt and a little right of the spine, where a zombie's hand rakes a
        // fleeing man; it is found only from behind.
        const Vec3 small = glm::mix(Joint("spine03"), Joint("spine02"), 0.2f);
        add("back.low", OnOutfit(Vec3(0.05f, small.y, small.z - 0.15f), {0.15f, 0, -1}, "spine04", 0.2f));
        // Inside the chest, where the lungs are.
        const Vec3 chest = glm::mix(Joint("spine02"), Joint("spine01"), 0.65f) + Vec3(0, 0, 0.04f);
        sites.emplace("chest", Site{chest, engine::axis::Forward, BoneIndex("spine01")});
        return sites;
    }

    /// Each symptom kind's places, in order of preference. A kind with a milder form uses that form's list.
    void AddSymptomPoints() {
        // clang-format off
        const std::map<std::string_view, std::vector<std::string_view>> placesByKind{
            {"Suspicious_YellowEyes",     {"eye.R", "eye.L"}},
            {"Suspicious_LightSkin",      {"cheek.R", "cheek.L", "forehead"}},
            {"Suspicious_SmallRedLips",   {"mouth"}},
            {"Suspicious_Scratches",      {"cheek.L", "forearm.R", "neck.R", "back.low", "hand.R", "forehead", "forearm.L"}},
            {"Suspicious_Bruises",        {"cheek.R", "neck.L", "forearm.L", "forehead", "hand.L"}},
            {"Danger_Bite",               {"neck.L", "forearm.R", "neck.R", "hand.L", "forearm.L"}},
            {"Suspicious_RedSkinSpot",    {"cheek.L", "forearm.L", "neck.R", "cheek.R", "hand.R"}},
            {"Suspicious_UV_YellowSpot",  {"forehead", "cheek.R", "hand.L", "neck.L"}},
            {"Suspicious_UV_YellowVeins", {"neck.R", "forearm.R", "neck.L", "cheek.L", "hand.R"}},
            {"Suspicious_UV_Scratches",   {"cheek.R", "hand.R", "neck.L", "forearm.L", "back.low"}},
            {"Suspicious_Temperature",    {"forehead"}},
            {"Suspicious_Lungs",          {"chest"}},
        };
        const std::map<std::string_view, std::string_view> milder{
            {"Danger_RedEyes", "Suspicious_YellowEyes"}, {"Danger_GreenSkin", "Suspicious_LightSkin"},
            {"Danger_BloodyLips", "Suspicious_SmallRedLips"}, {"Danger_PurulentScratches", "Suspicious_Scratches"},
            {"Danger_Necrosis", "Suspicious_Bruises"}, {"Danger_Blisters", "Suspicious_RedSkinSpot"},
            {"Danger_UV_RedSpot", "Suspicious_UV_YellowSpot"}, {"Danger_UV_RedVeins", "Suspicious_UV_YellowVeins"},
            {"Danger_UV_PurulentScratches", "Suspicious_UV_Scratches"}, {"Danger_Temperature", "Suspicious_Temperature"},
            {"Danger_Infected_Lungs", "Suspicious_Lungs"},
        };
        // clang-format on
        const auto sites = Sites();
        for (const std::string_view kind : SymptomKinds) {
            const auto own = milder.find(kind);
            const auto list = placesByKind.find(own == milder.end() ? kind : own->second);
            if (list == placesByKind.end()) continue;
            std::vector<const Site*> chosen;
            for (const std::string_view place : list->second)
                if (const auto found = sites.find(place); found != sites.end()) chosen.push_back(&found->second);
            // The eyes, the mouth and the inside of the chest are never covered; the face always shows.
            if (chosen.empty()) chosen.push_back(&sites.at("forehead"));
            // The game never draws the last point of a list, so it repeats the first.
            chosen.push_back(chosen.front());
            for (std::size_t index = 0; index < chosen.size(); ++index)
                AddPoint(SymptomPointName(kind, static_cast<int>(index)), *chosen[index]);
        }
        const Site& chest = sites.at("chest");
        _model.Nodes.push_back(
            {.Name = "Lungs Point", .Parent = chest.Bone, .Position = chest.Position - _body.Joints[chest.Bone]});
    }

    void AddSlots() {
        const Vec3 eyes = EyesMiddle();
        AddSlot("Hat Spawn Point", _body.Crown);
        AddSlot("Glasses Spawn Point", Vec3(0, eyes.y, eyes.z + 0.012f));
        const Vec3 mouth = eyes + Vec3(0, -0.065f, 0.0f);
        float front = mouth.z;
        for (std::size_t vertex = 0; vertex < _body.Positions.size(); ++vertex)
            if (std::abs(_body.Positions[vertex].x) < 0.02f && std::abs(_body.Positions[vertex].y - mouth.y) < 0.03f)
                front = std::max(front, _body.Positions[vertex].z);
        AddSlot("Mask Spawn Point", Vec3(0, mouth.y, front));
    }

    /// Bones that get a body of their own when the figure falls, with the bones whose flesh they carry.
    void AddRagdollColliders(const std::vector<Influences>& skin) {
        const std::vector<std::string_view> limbs{"upperarm01", "lowerarm01", "upperleg01", "lowerleg01", "foot"};
        std::vector<int> carrier(Rig.size(), -1);
        std::vector<int> ragdoll{BoneIndex("root"), BoneIndex("spine03"), BoneIndex("spine01"), BoneIndex("head")};
        for (const std::string_view limb : limbs)
            for (const Side& side : BothSides)
                ragdoll.push_back(BoneIndex(std::string(limb) + std::string(side.Suffix)));
        for (std::size_t bone = 0; bone < Rig.size(); ++bone) {
            for (int at = static_cast<int>(bone); at >= 0 && carrier[bone] < 0;
                 at = Rig[at].Parent.empty() ? -1 : BoneIndex(Rig[at].Parent))
                if (std::ranges::find(ragdoll, at) != ragdoll.end()) carrier[bone] = at;
        }
        std::map<int, Bounds3> flesh;
        for (std::size_t vertex = 0; vertex < _body.Positions.size(); ++vertex)
            if (skin[vertex].Weights[0] > 0.5f) flesh[carrier[skin[vertex].Bones[0]]].Add(_body.Positions[vertex]);
        for (const int bone : ragdoll) {
            const Bounds3& box = flesh.at(bone);
            const Vec3 size = box.Max - box.Min;
            const Vec3 center = (box.Max + box.Min) / 2.0f - _body.Joints[bone];
            engine::ColliderData collider{.Node = bone, .Center = center};
            if (Rig[bone].Name == "head") {
                collider.Shape = engine::ColliderShape::Sphere;
                collider.Radius = std::max({size.x, size.y, size.z}) * 0.47f;
            } else if (Rig[bone].Name.starts_with("spine") || Rig[bone].Name == "root") {
                collider.Shape = engine::ColliderShape::Box;
                collider.Size = size * Vec3(0.85f, 0.9f, 0.85f);
            } else {
                collider.Shape = engine::ColliderShape::Capsule;
                collider.Axis = size.y >= size.x && size.y >= size.z ? 1 : size.x >= size.z ? 0 : 2;
                const float length = size[collider.Axis];
                const float across = (size.x + size.y + size.z - length) / 2;
                collider.Radius = across * 0.4f;
                collider.Height = std::max(length * 0.9f, collider.Radius * 2);
            }
            _model.Colliders.push_back(collider);
        }
    }

private:
    struct Bounds3 {
        Vec3 Min{1e9f};
        Vec3 Max{-1e9f};
        void Add(Vec3 point) {
            Min = glm::min(Min, point);
            Max = glm::max(Max, point);
        }
    };

    engine::ModelData& _model;
    const BodyPlan& _body;
};

} // namespace

std::string SymptomPointName(std::string_view kind, int index) { return fmt::format("Symptom {} {}", kind, index); }

void AddAnatomy(engine::ModelData& model, const BodyPlan& body) {
    Anatomist anatomist(model, body);
    anatomist.AddSlots();
    anatomist.AddSymptomPoints();
    anatomist.AddRagdollColliders(Body().Skin);
}

} // namespace bake::people
