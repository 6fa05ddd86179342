#pragma once

// The maker's web pages.

// The root of the maker's web site: the home page, the stock information, the about box's
// link and the first page's maker line.
inline constexpr char kHomePage[] = "https://www.kv-cal.example/";
// The online consultation, on a host of its own.
inline constexpr char kConsultationPage[] =
    "https://www.kv-support.example/kestavo/word_bbs/qna_write.php";
