# screenSaverWindow's sources and images.
target_sources(saver_windows PRIVATE
  joke_label_view.cpp
  screen_saver_design.cpp
  screen_saver_window.cpp
)
if(PORTHAVEN_WINDOWS)
  target_sources(porthaven_scr PRIVATE screen_saver_images.rc)
endif()
