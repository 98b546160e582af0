# The tests that take longest, by a pattern of their names, with about the seconds that each takes under the
# sanitizers, where a run takes longest: as a busy machine measured them, or, for the playthroughs, the languages,
# crate_to_train, desktop and the kills, a dozen times what they take in a release build. ctest starts the costliest
# tests first, but in a new build folder, as in CI, it has no timings of its own yet: it would start these in the order
# in which they were added, the scenarios last, and end the run waiting on them alone.
set(quayvale_longest_tests
    "^cargo\\.UnattendedLocation\\.RunsForAnHour" 760
    "^scenario\\.objectives$" 430
    "^tutorial\\.TutorialTest\\.TheGuideCoversNoScreensTitle" 330
    "^scenario\\.second_location$" 300
    "^scenario\\.unattended_hour$" 270
    "^game\\.SheetSweepTest\\.AnyValueInTheFetchedSheetsPlays$" 240
    "^tutorial\\.Module/PlaythroughTest\\.ANewPlayerIsLedToTheSecondLocation/" 200
    "^game\\.Languages/EveryLanguageForANewPlayer\\." 130
    "^game\\.SheetSweepTest\\.AnyValueInTheBuiltInSheetsPlays" 120
    "^tutorial\\.Module/PlaythroughTest\\." 110
    "^scenario\\.crate_to_train$" 85
    # Run in release only.
    "^soak\\.short$" 80
    "^desktop$" 70
    "^game\\.Languages/EveryLanguage\\.ShowsEveryTextWholeOnEveryScreen/" 55
    "^game\\.DamagedProfileTest\\.ANewPlayerPlaysOnBeside" 40
    "^game\\.SavedProgressTest\\.AGameKilledAroundItsSaves" 40)

# Gives each of these tests whose name a pattern matches the cost that goes with it.
function(quayvale_cost_longest_tests)
    foreach(test IN LISTS ARGN)
        set(pairs ${quayvale_longest_tests})
        while(pairs)
            list(POP_FRONT pairs pattern seconds)
            if(test MATCHES "${pattern}")
                set_tests_properties("${test}" PROPERTIES COST ${seconds})
                break()
            endif()
        endwhile()
    endforeach()
endfunction()
