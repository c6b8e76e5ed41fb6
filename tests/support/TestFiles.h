#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

// The files of tests, which run in the test's own temporary folder (tests/support/
// TestIsolation.h): writing and reading them whole, the files the suite comes with, and a
// folder of each test's own.
namespace testfiles {

// Makes `bytes` the whole content of the file at path.
inline void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    WriteFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// The whole content of the file at path; empty when it cannot be read.
inline std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The same as text, for files whose bytes a test compares with a text.
inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The path of a file of tests/data.
inline std::string TestDataPath(const std::string& name) {
    return std::string(TAV_TEST_DATA_DIR) + "/" + name;
}

// Runs `read`, which opens the FIFO at `fifo`, in a thread of its own and returns its
// result. A read that waits for a writer fails the test after a minute instead of hanging
// the suite, and is then set free: the FIFO is opened for writing and closed again, so the
// read sees the FIFO's end.
template <class Read> auto WithoutWaitingFor(const std::string& fifo, Read read) {
    auto result = std::async(std::launch::async, read);
    if (result.wait_for(std::chrono::minutes(1)) != std::future_status::ready) {
        ADD_FAILURE() << "waited for a writer of " << fifo;
        ::close(::open(fifo.c_str(), O_RDWR | O_NONBLOCK));
    }
    return result.get();
}

// Runs each test in a folder of its own inside the process's temporary folder, so that
// tests that look at a folder's files see only their own, also when one process runs them all.
class FolderTest : public testing::Test {
protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        const std::filesystem::path folder =
            m_home / (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
    }
    void TearDown() override { std::filesystem::current_path(m_home); }

private:
    const std::filesystem::path m_home = std::filesystem::current_path();
};

} // namespace testfiles
