#include "bake_sounds/dsp/Convolution.h"

#include <algorithm>
#include <bit>
#include <complex>

namespace armavox::synth {
namespace {

using Complex = std::complex<double>;

/// A radix-2 Fourier transform. Spectra are left in bit-reversed order, which multiplying them does not mind.
class Fourier {
public:
    explicit Fourier(std::size_t size) : turns_(size / 2) {
        for (std::size_t i = 0; i < turns_.size(); ++i)
            turns_[i] = std::polar(1.0, -2 * pi * i / size);
    }

    void forward(std::span<Complex> values) const {
        const std::size_t half = values.size() / 2;
        if (half == 0)
            return;
        for (std::size_t i = 0, stride = turns_.size() / half; i < half; ++i) {
            const Complex difference = values[i] - values[half + i];
            values[i] += values[half + i];
            values[half + i] = difference * turns_[i * stride];
        }
        forward(values.first(half));
        forward(values.last(half));
    }

    /// Undoes `forward`, but for a factor of the size.
    void backward(std::span<Complex> values) const {
        const std::size_t half = values.size() / 2;
        if (half == 0)
            return;
        backward(values.first(half));
        backward(values.last(half));
        for (std::size_t i = 0, stride = turns_.size() / half; i < half; ++i) {
            const Complex turned = values[half + i] * std::conj(turns_[i * stride]);
            values[half + i] = values[i] - turned;
            values[i] += turned;
        }
    }

private:
    std::vector<Complex> turns_;
};

} // namespace

// Left travels as the real part and right as the imaginary, so one transform serves both.
Signal convolve(const Samples& source, const Signal& response) {
    Signal result;
    result.resize(source.size() + response.size());
    const std::size_t size = std::bit_ceil(result.size());
    const Fourier fourier(size);

    std::vector<Complex> sound(size), place(size);
    std::ranges::copy(source, sound.begin());
    for (std::size_t i = 0; i < response.size(); ++i)
        place[i] = Complex(response.channels[0][i], response.channels[1][i]) / static_cast<double>(size);

    fourier.forward(sound);
    fourier.forward(place);
    std::ranges::transform(sound, place, sound.begin(), std::multiplies{});
    fourier.backward(sound);

    for (std::size_t i = 0; i < result.size(); ++i) {
        result.channels[0][i] = static_cast<float>(sound[i].real());
        result.channels[1][i] = static_cast<float>(sound[i].imag());
    }
    return result;
}

} // namespace armavox::synth
