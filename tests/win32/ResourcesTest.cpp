// The resources of the two Windows programs, read from the built files as Explorer reads them:
// the version resource of both, and the window's icon, resource 101, in every size Windows asks
// for.
#include <baseconv/Config.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <windows.h>

namespace {

// Each program's expected values: `path` is opened, `description` and `fileName` are compared with
// its version strings, and `fileName` labels failures.
struct Program {
    const char* path;
    const char* description;
    const char* fileName;
};

const Program PROGRAMS[] = {
    {BASECONVERTER_EXE, "Base Converter", "baseconverter.exe"},
    {BASECONV_EXE, "Base Converter on the command line", "baseconv.exe"},
};

// Returns the raw version block, or an empty vector both when the file has none and when reading
// it fails. Pointers that VerQueryValueA gives out lie inside this buffer, so it must outlive
// them.
std::vector<char> versionInfo(const char* path) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(path, &ignored);
    std::vector<char> info(size);
    if (size == 0 || !GetFileVersionInfoA(path, 0, size, info.data()))
        info.clear();
    return info;
}

// Looks in one language and code page block only. A string stored under another block counts as
// missing and comes back as "(none)", which shows up readably in a failed comparison.
std::string stringValue(std::vector<char>& info, const std::string& name) {
    const std::string key = "\\StringFileInfo\\040904B0\\" + name;
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(info.data(), key.c_str(), &value, &length) || length == 0)
        return "(none)";
    return static_cast<const char*>(value);
}

TEST(ResourcesTest, BothProgramsNameTheirProductVersionAndLicence) {
    // Windows packs two 16-bit numbers into each half of the version: 1.2.3 gives 0x00010002 here
    // and 0x00030000 below, its fourth number being zero.
    const DWORD versionHigh = BASECONV_VERSION_MAJOR << 16 | BASECONV_VERSION_MINOR;
    const DWORD versionLow = BASECONV_VERSION_PATCH << 16;
    for (const Program& program : PROGRAMS) {
        SCOPED_TRACE(program.fileName);
        std::vector<char> info = versionInfo(program.path);
        ASSERT_FALSE(info.empty());

        VS_FIXEDFILEINFO* fixed = nullptr;
        UINT length = 0;
        // The root block "\" is the fixed structure. `fixed` points into `info`, which must stay
        // unchanged while it is read.
        ASSERT_TRUE(VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
        EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
        EXPECT_EQ(fixed->dwFileVersionMS, versionHigh);
        EXPECT_EQ(fixed->dwFileVersionLS, versionLow);
        EXPECT_EQ(fixed->dwProductVersionMS, versionHigh);
        EXPECT_EQ(fixed->dwProductVersionLS, versionLow);
        EXPECT_EQ(fixed->dwFileType, DWORD(VFT_APP));

        EXPECT_EQ(stringValue(info, "ProductName"), "Base Converter");
        EXPECT_EQ(stringValue(info, "ProductVersion"), BASECONV_VERSION_STRING);
        EXPECT_EQ(stringValue(info, "FileVersion"), BASECONV_VERSION_STRING);
        EXPECT_EQ(stringValue(info, "FileDescription"), program.description);
        EXPECT_EQ(stringValue(info, "OriginalFilename"), program.fileName);
        EXPECT_EQ(stringValue(info, "CompanyName"), "the Base Converter authors");
        const std::string copyright = stringValue(info, "LegalCopyright");
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        EXPECT_EQ(copyright.rfind("Copyright (c) ", 0), 0u) << copyright;
        EXPECT_NE(copyright.find("MIT licence"), std::string::npos) << copyright;
    }
}

// The icon group's directory as resources hold it: 2-byte packing, an image id in place of the
// file offset of an .ico file.
#pragma pack(push, 2)
struct IconGroupHeader {
    WORD reserved;
    WORD type;
    WORD count;
};
// Packed, an entry takes 14 bytes. Natural alignment would pad it to 16 and misread every entry
// after the first.
struct IconGroupEntry {
    BYTE width; // 0 for 256
    BYTE height;
    BYTE colours;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

// GetIconInfo makes new bitmaps that the caller must delete, hence both deletions. Failure gives
// 0, which equals none of the expected sizes.
int iconWidth(HICON icon) {
    ICONINFO parts{};
    if (!GetIconInfo(icon, &parts))
        return 0;
    BITMAP colour{};
    GetObjectA(parts.hbmColor, sizeof colour, &colour);
    DeleteObject(parts.hbmMask);
    DeleteObject(parts.hbmColor);
    return colour.bmWidth;
}

TEST(ResourcesTest, WindowIconHoldsEverySizeInFullColourUnderId101) {
    // Mapped as data, the program's resources can be read without running any of its code.
    HMODULE module = LoadLibraryExA(BASECONVERTER_EXE, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    HRSRC group = FindResourceA(module, MAKEINTRESOURCEA(101), RT_GROUP_ICON);
    ASSERT_NE(group, nullptr);
    const auto* header =
        static_cast<const IconGroupHeader*>(LockResource(LoadResource(module, group)));
    ASSERT_NE(header, nullptr);
    // The entries follow the 6-byte header directly, and `count` says how many there are.
    const auto* entries = reinterpret_cast<const IconGroupEntry*>(header + 1);

    std::vector<int> sizes;
    for (WORD i = 0; i < header->count; ++i) {
        // A byte cannot hold 256, so the size is widened to int. The height check below compares
        // the raw bytes, where a 256-pixel image has 0 in both.
        const int size = entries[i].width == 0 ? 256 : entries[i].width;
        SCOPED_TRACE(size);
        sizes.push_back(size);
        EXPECT_EQ(entries[i].height, entries[i].width);
        EXPECT_EQ(entries[i].bitCount, 32);
        EXPECT_NE(FindResourceA(module, MAKEINTRESOURCEA(entries[i].id), RT_ICON), nullptr);
        // Asked for this size, Windows finds an image of it and need not scale another.
        HICON icon = static_cast<HICON>(
            LoadImageA(module, MAKEINTRESOURCEA(101), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(iconWidth(icon), size);
        // The icon was loaded without LR_SHARED, so it belongs to this test.
        DestroyIcon(icon);
    }
    // Comparing whole vectors also fixes the order: a missing, extra, repeated or misplaced size
    // fails.
    EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 256}));
    FreeLibrary(module);
}

} // namespace
