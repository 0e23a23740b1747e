# The maker's settings, fixed at build time. Each has its one default here;
# a packager may override any of them with -D on the cmake command line.
set(PORTHAVEN_SITE_BASE "https://www.ashfz.test" CACHE STRING "Scheme and host of the maker's web site, no trailing /")
set(PORTHAVEN_SITE_DISPLAY "www.ashfz.test/football" CACHE STRING "Short display form of the home address")
set(PORTHAVEN_SITE_HOST_DISPLAY "ashfz.test" CACHE STRING "The host as shown in link captions")
set(PORTHAVEN_SUPPORT_EMAIL "support@ashfz.test" CACHE STRING "Support e-mail address")
set(PORTHAVEN_AUTHOR_NAME "the Ashmoore team" CACHE STRING "Author named in the splash credit line")
set(PORTHAVEN_CREDIT_PREFIX "(c) 2026." CACHE STRING "Opening text of the splash credit line")

# Who the programs are: fixed texts that the saver, the upgrader's resources
# and the setup program all show, so each has its one spelling here.
set(PORTHAVEN_PRODUCT_NAME "Porthaven Screensaver")
set(PORTHAVEN_DEV_NAME "porthaven")
set(PORTHAVEN_APP_VERSION "1")
set(PORTHAVEN_COMPANY_NAME "Ashmoore Entertainment UK")

# The saver's delay between rotating messages, in whole seconds: the default
# when no settings file gives one, and the range the settings dialog accepts.
# The saver's code and the setup program both take them from here.
set(PORTHAVEN_DELAY_DEFAULT 7)
set(PORTHAVEN_DELAY_SHORTEST 2)
set(PORTHAVEN_DELAY_LONGEST 30)
