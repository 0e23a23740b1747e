# screenSaverWindow's sources and images.
