/*
 * Turns a resource path into float samples and remembers the outcome. Load asks the cache and
 * calls Build on a miss; Build renders a JSON description or hands the file's bytes to FromWav,
 * where SDL decodes and converts them. FromWav only passes its reason back, and Build does the
 * logging. The cache has no lock, so Load and ClearCache must not overlap on different threads.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <map>

#include "engine/audio/ClipSynth.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/serial/Json.h"

namespace gb::engine::audio {
namespace {
std::atomic<std::uint64_t> g_nextClipId{1};

std::map<std::pair<std::string, std::string>, std::shared_ptr<const AudioClip>>& Cache() {
    static std::map<std::pair<std::string, std::string>, std::shared_ptr<const AudioClip>> cache;
    return cache;
}

std::shared_ptr<const AudioClip> Build(std::string_view path) {
    auto file = scene::Resources::Locate(path);
    if (!file) {
        core::Log::Error("Audio clip " + std::string(path) + " wasn't found");
        return nullptr;
    }
    std::ifstream in(*file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        if (file->extension() == ".json") {
            ClipSynth synth;
            serial::FromJson(serial::ParseJson(std::string(bytes.begin(), bytes.end())), synth);
            return synth.Render(path);
        }
        std::string error;
        if (auto clip = AudioClip::FromWav(std::string(path), bytes, error)) return clip;
        core::Log::Error("Audio clip " + std::string(path) + " is invalid: " + error);
    } catch (const std::exception& e) {
        core::Log::Error("Audio clip " + std::string(path) + " is invalid: " + e.what());
    }
    return nullptr;
}

}  // namespace

// Channels and rate are raised to at least 1 because frameCount and length divide by them.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
    : name_(std::move(name)),
      id_(g_nextClipId++),
      samples_(std::move(samples)),
      channels_(std::max(1, channels)),
      sampleRate_(std::max(1, sampleRate)) {}

std::shared_ptr<AudioClip> AudioClip::FromWav(const std::string& name, const std::vector<std::uint8_t>& bytes,
                                              std::string& error) {
    if (bytes.empty()) {
        error = "the file is empty";
        return nullptr;
    }
    // SDL reads the vector's memory in place, so the bytes must stay alive until the load below is
    // done.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The argument 1 makes SDL close rw, on failure too, so no path here closes it.
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
        error = std::string("not a WAV file SDL can read: ") + SDL_GetError();
        return nullptr;
    }
    // The buffer now belongs to this function, and each way out before the samples are copied has
    // to free it.
    if (spec.channels < 1 || spec.channels > 2 || spec.freq < 1000 || spec.freq > 192000) {
        SDL_FreeWAV(buffer);
        error = "only mono and stereo sounds from 1 to 192 kHz are supported";
        return nullptr;
    }
    // Whatever the file's sample format, the clip keeps floats at the file's rate.
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, spec.channels, spec.freq) < 0) {
        SDL_FreeWAV(buffer);
        error = std::string("cannot convert the samples: ") + SDL_GetError();
        return nullptr;
    }
    // SDL converts in place, so the buffer needs room for the data at its largest, which is the
    // length times len_mult.
    std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        error = std::string("cannot convert the samples: ") + SDL_GetError();
        return nullptr;
    }
    // Without a conversion the bytes are already native floats and keep their length; len_cvt is
    // the size after one.
    std::size_t bytesOut = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
    // For example, 1000 bytes of 16-bit mono are 500 samples, which convert to 2000 bytes and so
    // 500 floats.
    std::vector<float> samples(bytesOut / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    return std::make_shared<AudioClip>(name, std::move(samples), spec.channels, spec.freq);
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view path) {
    // The root is part of the key, so the same path under another resource root gets its own clip.
    auto key = std::make_pair(scene::Resources::Root().string(), std::string(path));
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    // A null from Build is cached too: a missing or invalid clip is not tried again until
    // ClearCache.
    return cache.emplace(key, Build(path)).first->second;
}

void AudioClip::ClearCache() {
    Cache().clear();
}

}  // namespace gb::engine::audio
