# setupWindow's sources and images.
