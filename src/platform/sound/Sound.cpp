#include "platform/sound/Sound.h"

#include "platform/sound/SoundLibrary.h"

namespace armavox {

Channel Sound::play(int loops) const {
    return library_ ? library_->play(*sound_, loops) : Channel{};
}

} // namespace armavox
