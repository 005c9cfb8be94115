/*
 * Tests layer masks, rounds floats to a number of decimals, checks player names and makes inactive
 * copies of templates. The rounding methods share one scheme: multiply by a power of ten, round to
 * a whole number, divide back. The name check runs on one compiled pattern shared by its calls,
 * and the copies feed the row lists that the header's templates fill.
 */
#include "core/MasterHelper.h"
#include "core/IcuPattern.h"

#include "engine/loop/Engine.h"
#include "engine/tween/DOTween.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <cmath>
#include <cstdint>

namespace master {

namespace {

constexpr unsigned kLayerBitMask = 31u; // a layer index wraps onto the 32 bits of a mask

// 10^n in single precision, as the rounding helpers scale by it.
float DecimalScale(int decimals) { return static_cast<float>(std::pow(10.0, decimals)); }

// Nearest integer, halves to the even neighbour.
double RoundHalfToEven(double p) {
    const double whole = std::trunc(p);
    const double fraction = p - whole;
    // One half is exact in binary, so equality is enough: 2.5 has the even whole 2 and gives 2,
    // 3.5 gives 4, -3.5 gives -4.
    if (fraction == 0.5 || fraction == -0.5) {
        if (std::fmod(whole, 2.0) == 0.0) return whole;
        return whole + (p > 0.0 ? 1.0 : -1.0);
    }
    return p >= 0.0 ? std::floor(p + 0.5) : std::ceil(p - 0.5);
}

const icu::RegexPattern* NamePattern() {
    // Compiled at the first call and kept; when it is null, ValidateName refuses every name.
    static const std::unique_ptr<icu::RegexPattern> pattern = IcuPattern::Compile(R"(^[\p{L}\p{M}\p{N}' \.\-]+$)", "MasterHelper");
    return pattern.get();
}

} // namespace

bool MasterHelper::HasLayer(int idxLayerCheck, engine::LayerMask valueAllLayer) {
    // Masking keeps the shift within 0..31: index 33 tests bit 1, -1 tests bit 31.
    const unsigned bit = static_cast<unsigned>(idxLayerCheck) & kLayerBitMask;
    return (valueAllLayer.value & (1u << bit)) != 0;
}

bool MasterHelper::HasLayer(engine::LayerMask layerCheck, engine::LayerMask allLayer) {
    return (layerCheck.value & allLayer.value) == layerCheck.value;
}

bool MasterHelper::HasLayerValue(int valueLayerCheck, int valueAllLayer) {
    return (valueLayerCheck & valueAllLayer) == valueLayerCheck;
}

float MasterHelper::Round(float _value, int indexRound) {
    const float scale = DecimalScale(indexRound);
    // With 1.25 and one decimal, 12.5 goes to the even 12, giving 1.2.
    const float scaled = scale * _value;
    return static_cast<float>(RoundHalfToEven(scaled)) / scale;
}

float MasterHelper::Floor(float _value, int indexRound) {
    const float scale = DecimalScale(indexRound);
    // Goes towards minus infinity: -1.25 with one decimal gives -1.3, where Ceil gives -1.2.
    return std::floor(scale * _value) / scale;
}

float MasterHelper::Ceil(float _value, int indexRound) {
    const float scale = DecimalScale(indexRound);
    return std::ceil(scale * _value) / scale;
}

bool MasterHelper::ValidateName(const std::string& input) {
    if (input.empty() || input.front() == ' ') return false;
    const icu::RegexPattern* pattern = NamePattern();
    if (pattern == nullptr) return false;

    // The matcher refers to this string instead of copying it, so the string is declared first and
    // destroyed last.
    const icu::UnicodeString name = icu::UnicodeString::fromUTF8(input);
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(name, status));
    if (U_FAILURE(status)) return false;
    const bool matches = matcher->matches(status);
    return U_SUCCESS(status) && matches;
}

engine::GameObject* MasterHelper::InstantiateInactive(const engine::Prefab& objPf, engine::Transform* parent) {
    // Inside an open build the new tree only wakes when the build ends, and
    // by then its root is hidden.
    struct BuildScope {
        engine::Engine& engine;
        explicit BuildScope(engine::Engine& e) : engine(e) { engine.BeginBuild(); }
        // Closes the build on every way out, after SetActive has run or when Instantiate throws.
        ~BuildScope() { engine.EndBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    } scope(engine::Engine::Current());
    engine::GameObject* root = engine::Instantiate(objPf, parent);
    if (root) root->SetActive(false);
    return root;
}

engine::Sequence MasterHelper::NewSequence() { return engine::DOTween::Sequence(); }

} // namespace master
