# Fails when the web edition's page has grown to LIMIT bytes or more: the page is one file that
# opens from the disk, a course page or a mail, and stays under 200,000 bytes.
# usage: cmake -DPAGE=mosfet.html -DLIMIT=200000 -P page_size.cmake
if(NOT EXISTS "${PAGE}")
  message(FATAL_ERROR "no page at ${PAGE}: build the web edition first")
endif()
file(SIZE "${PAGE}" size)
if(NOT size LESS LIMIT)
  message(FATAL_ERROR "${PAGE} has ${size} bytes, not under ${LIMIT}")
endif()
message(STATUS "${PAGE}: ${size} bytes, under ${LIMIT}")
