#pragma once
// A folder of its own for one test, removed afterwards; unique per process and per test so
// tests running side by side never share files.

#include <filesystem>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

class TempFolder {
public:
    TempFolder()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
        m_path = std::filesystem::temp_directory_path() /
                 ("hagiro-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(++s_counter));
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    static inline int s_counter = 0;
    std::filesystem::path m_path;
};
