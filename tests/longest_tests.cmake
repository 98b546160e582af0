# The tests that take longest, by a pattern of their names, with the seconds that each took under the sanitizers, where
# a run takes longest. ctest starts the costliest tests first, but in a new build folder, as in CI, it has no timings of
# its own yet: it would start these in the order in which they were added, the scenarios last, and end the run waiting
# on them alone.
set(quayvale_longest_tests
    "^game\\.SheetSweepTest\\.AnyValueInTheFetchedSheetsPlays$" 140
    "^game\\.SheetSweepTest\\.AnyValueInTheBuiltInSheetsPlays" 60
    "^cargo\\.UnattendedLocation\\.RunsForAnHour" 41
    "^scenario\\.objectives$" 37
    "^scenario\\.unattended_hour$" 31
    "^scenario\\.second_location$" 24
    "^tutorial\\.TutorialTest\\.TheGuideCoversNoScreensTitle" 19
    "^game\\.DamagedProfileTest\\.ANewPlayerPlaysOnBeside" 18
    "^tutorial\\.Module/PlaythroughTest\\.ANewPlayerIsLedToTheSecondLocation/" 17
    "^game\\.Languages/EveryLanguageForANewPlayer\\." 11
    "^game\\.SavedProgressTest\\.AGameKilledAroundItsSaves" 10
    "^tutorial\\.Module/PlaythroughTest\\." 9
    "^scenario\\.crate_to_train$" 7
    "^desktop$" 6)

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
