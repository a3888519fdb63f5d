/*
 * Keeps four render choices in step between the preferences, the debug panel and the engine. The
 * constructor restores each one through RestoredQuality and applies them. Later changes arrive as
 * panel text, which a Choose method parses and checks before it stores the value and calls Apply.
 * The stored values are the single source: Apply copies all four to the engine, and refused text
 * leaves both the store and the engine untouched.
 */
#include "game/QualitySettings.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderQuality.h"
#include "game/debug/DebugPanel.h"

namespace gb::flow {
namespace {
using engine::core::Log;
using engine::render::RenderQuality;

// Used as the default when the engine's own target rate is not one of the offered rates.
constexpr int kDefaultFrameRate = 60;

bool IsOfferedRate(int rate) {
    return std::find(QualitySettings::kFrameRates.begin(), QualitySettings::kFrameRates.end(), rate) !=
           QualitySettings::kFrameRates.end();
}

// The whole text as a number, or nothing.
template <class N>
std::optional<N> QualityNumber(std::string_view text) {
    N number{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Both tests are needed: from_chars reports success for "0.5x" after reading 0.5, and only the
    // end pointer shows the leftover "x". Empty text or a number too large for the type comes back
    // as an error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// "30, 60 and 120".
std::string OfferedRates() {
    std::string text;
    for (std::size_t i = 0; i < QualitySettings::kFrameRates.size(); ++i) {
        // With three rates, i = 1 gives ", " and i = 2, the last, gives " and ".
        if (i > 0) text += i + 1 == QualitySettings::kFrameRates.size() ? " and " : ", ";
        text += std::to_string(QualitySettings::kFrameRates[i]);
    }
    return text;
}

// Must give the same words that ChooseSwitch accepts and the panel offers.
std::string OnOff(bool on) {
    return on ? "on" : "off";
}

// The stored choice under `key`, or `fallback` (stored in its place) when what is stored cannot be
// read or is not a value the game takes: a hand-edited preferences file must not break the renderer.
template <class T, class Valid>
tools::PlayerPrefsStoredValue<T> RestoredQuality(engine::core::Preferences& preferences, const std::string& key,
                                                 T fallback, Valid valid) {
    // Construction and the check both sit inside the try, so an unreadable entry and a readable
    // but invalid one end in the same fallback below.
    try {
        tools::PlayerPrefsStoredValue<T> stored(preferences, key, fallback);
        if (valid(stored.Value())) return stored;
    } catch (const Error&) {
        // Logged by the stored value; the default takes its place below.
    }
    Log::Warning(Format("The stored quality setting \"{0}\" is not valid; it is back to {1}", key, fallback));
    // The bad entry has to go first, or the new stored value would read it again instead of taking
    // the fallback. The entry for "shadows" is deleted as "local:shadows". An error from here on
    // is not caught and leaves the constructor.
    preferences.DeleteKey("local:" + key);
    return tools::PlayerPrefsStoredValue<T>(preferences, key, fallback);
}

}  // namespace

// The frame rate default is read from the engine before Apply overwrites it: an engine set to 30
// defaults to 30, one set to 50 defaults to 60.
QualitySettings::QualitySettings(engine::app::Engine& engine)
    : engine_(engine),
      scale_(RestoredQuality(engine.preferences(), "resolutionScale", RenderQuality().resolutionScale,
                             RenderQuality::IsValidScale)),
      shadows_(RestoredQuality(engine.preferences(), "shadows", RenderQuality().shadows, [](bool) { return true; })),
      effects_(RestoredQuality(engine.preferences(), "effects", RenderQuality().effects, [](bool) { return true; })),
      frameRate_(RestoredQuality(
          engine.preferences(), "targetFrameRate",
          IsOfferedRate(engine.info().targetFrameRate) ? engine.info().targetFrameRate : kDefaultFrameRate,
          IsOfferedRate)) {
    // Runs in the body, when all four stored values exist; the render device must be available by
    // then.
    Apply();
}

// The callbacks capture this, so the settings must live as long as the panel can call them. The
// getters read the stored value on each call, so after a refusal they still give the old choice.
void QualitySettings::AddTo(debug::DebugPanel& panel) {
    panel.AddChoice(kPage, {"Resolution scale",
                            {"1", "0.75", "0.5"},
                            [this] { return Format("{0}", scale_.Value()); },
                            [this](std::string_view text) { ChooseScale(text); }});
    panel.AddChoice(kPage, {"Shadows",
                            {"on", "off"},
                            [this] { return OnOff(shadows_.Value()); },
                            [this](std::string_view text) { ChooseSwitch(shadows_, "Shadows", text); }});
    panel.AddChoice(kPage, {"Effects",
                            {"on", "off"},
                            [this] { return OnOff(effects_.Value()); },
                            [this](std::string_view text) { ChooseSwitch(effects_, "Effects", text); }});
    // Built from kFrameRates, the same array IsOfferedRate searches, so a rate added there is both
    // shown and accepted.
    std::vector<std::string> rates;
    for (int rate : kFrameRates) rates.push_back(std::to_string(rate));
    panel.AddChoice(kPage,
                    {"Target frame rate", std::move(rates), [this] { return std::to_string(frameRate_.Value()); },
                     [this](std::string_view text) { ChooseFrameRate(text); }});
}

void QualitySettings::ChooseScale(std::string_view text) {
    auto scale = QualityNumber<float>(text);
    // The empty case is tested first, since the scale may be read only when parsing succeeded. The
    // panel's three steps are not the limit: whatever IsValidScale accepts is taken.
    if (!scale || !RenderQuality::IsValidScale(*scale)) {
        Log::Warning(Format("Resolution scale \"{0}\" refused: it must be a number above 0 and at most 1; it stays {1}",
                            text, scale_.Value()));
        return;
    }
    scale_.SetValue(*scale);
    Apply();
}

void QualitySettings::ChooseFrameRate(std::string_view text) {
    auto rate = QualityNumber<int>(text);
    // "45" parses but is not offered, and "60.0" fails already in parsing because an int stops at
    // the dot; both are refused.
    if (!rate || !IsOfferedRate(*rate)) {
        Log::Warning(Format("Target frame rate \"{0}\" refused: it must be one of {1}; it stays {2}", text,
                            OfferedRates(), frameRate_.Value()));
        return;
    }
    frameRate_.SetValue(*rate);
    Apply();
}

void QualitySettings::ChooseSwitch(tools::PlayerPrefsStoredValue<bool>& stored, std::string_view name,
                                   std::string_view text) {
    // The match is exact, so "On" or an empty text is refused.
    if (text != "on" && text != "off") {
        Log::Warning(
            Format("{0} \"{1}\" refused: it must be on or off; it stays {2}", name, text, OnOff(stored.Value())));
        return;
    }
    // Only "on" and "off" get this far, so anything but "on" means off.
    stored.SetValue(text == "on");
    Apply();
}

// Writes all four values even when one changed, so callers need not say which. The quality is
// taken by reference, so the assignments reach the render device's own settings.
void QualitySettings::Apply() {
    RenderQuality& quality = engine::render::RenderDevice::Of(engine_).quality();
    quality.resolutionScale = scale_.Value();
    quality.shadows = shadows_.Value();
    quality.effects = effects_.Value();
    engine_.info().targetFrameRate = frameRate_.Value();
}

}  // namespace gb::flow
