#include "platform/sjis.h"

#include <iconv.h>

#include <cerrno>
#include <mutex>

namespace lambert {

namespace {

// One converter for the whole program, opened on first use.
class Cp932Converter {
public:
    Cp932Converter() : cd_(iconv_open("CP932", "UTF-8")) {}
    ~Cp932Converter() {
        if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
    }
    bool Convert(std::string_view in, std::string& out) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            out.append(in);
            return false;
        }
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        bool ok = true;
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        char buf[512];
        while (srcLeft > 0) {
            char* dst = buf;
            size_t dstLeft = sizeof buf;
            size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buf, static_cast<size_t>(dst - buf));
            if (r == static_cast<size_t>(-1)) {
                if (errno == E2BIG) continue;
                // An unmappable or broken sequence: mark it and skip one UTF-8 character.
                ok = false;
                out.push_back('?');
                size_t skip = 1;
                while (skip < srcLeft && (static_cast<unsigned char>(src[skip]) & 0xC0) == 0x80) ++skip;
                src += skip;
                srcLeft -= skip;
            }
        }
        return ok;
    }

private:
    iconv_t cd_;
    std::mutex mutex_;
};

Cp932Converter& Converter() {
    static Cp932Converter converter;
    return converter;
}

}  // namespace

bool EncodeCp932(std::string_view utf8, std::string& out) { return Converter().Convert(utf8, out); }

int Cp932Width(std::string_view utf8) {
    std::string bytes;
    EncodeCp932(utf8, bytes);
    return static_cast<int>(bytes.size());
}

}  // namespace lambert
