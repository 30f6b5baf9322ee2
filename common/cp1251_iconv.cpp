#include "common/cp1251.h"

#include "common/error.h"

#include <cerrno>
#include <iconv.h>

namespace zl {

namespace {

class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from))
    {
        if (m_cd == reinterpret_cast<iconv_t>(-1)) {
            throw Error({.id = ErrorId::ConversionUnavailable, .from = from, .to = to});
        }
    }
    ~Converter() { iconv_close(m_cd); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts the whole input; a sequence that cannot be converted is replaced by
    // `replacement` and skipped: a whole UTF-8 character when the input is UTF-8 (as far as
    // its lead byte says), else one byte.
    std::string run(std::string_view in, std::string_view replacement, bool utf8Input)
    {
        std::string out;
        out.reserve(in.size() * 2 + 8);
        char* inPtr = const_cast<char*>(in.data());
        std::size_t inLeft = in.size();
        char buffer[1024];
        while (inLeft > 0) {
            char* outPtr = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t rc = iconv(m_cd, &inPtr, &inLeft, &outPtr, &outLeft);
            out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
            if (rc != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
            // EILSEQ or EINVAL: an unconvertible or cut-off sequence.
            out.append(replacement);
            std::size_t skip = 1;
            if (utf8Input) {
                const auto lead = static_cast<unsigned char>(*inPtr);
                skip = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
                if (skip > inLeft) skip = inLeft;
            }
            inPtr += skip;
            inLeft -= skip;
            iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        }
        return out;
    }

private:
    iconv_t m_cd;
};

} // namespace

std::string cp1251ToUtf8(std::string_view bytes)
{
    Converter c("UTF-8", "CP1251");
    return c.run(bytes, "\xEF\xBF\xBD", false);
}

std::string utf8ToCp1251(std::string_view text)
{
    Converter c("CP1251", "UTF-8");
    return c.run(text, "?", true);
}

} // namespace zl
