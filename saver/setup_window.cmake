# setupWindow's sources and images.
target_sources(saver_windows PRIVATE
  setup_design.cpp
  setup_messages.cpp
  setup_window.cpp
  web_pages.cpp
)
if(PORTHAVEN_WINDOWS)
  enable_language(RC)
  target_sources(porthaven_scr PRIVATE setup_images.rc)
endif()
