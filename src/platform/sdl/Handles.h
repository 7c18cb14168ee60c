#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct _TTF_Font;

namespace armavox {

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
    void operator()(_TTF_Font* font) const;
};

template <typename Object>
using Handle = std::unique_ptr<Object, SdlDeleter>;

using Surface = Handle<SDL_Surface>;
using Texture = Handle<SDL_Texture>;

/// Unless `succeeded`, throws `failure` followed by SDL's own reason.
void checkSdl(bool succeeded, std::string_view failure);

/// Takes over what an SDL function made, or throws if it made nothing.
template <typename Object>
Handle<Object> own(Object* object, std::string_view failure) {
    checkSdl(object != nullptr, failure);
    return Handle<Object>(object);
}

/// Keeps one of SDL's subsystems running.
class Subsystem {
public:
    Subsystem(std::uint32_t flag, std::string_view failure);
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem();

private:
    std::uint32_t flag_;
};

} // namespace armavox
