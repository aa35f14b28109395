# The seconds each test entry took in a run of the whole suite (4 cores, December 2026). CTest starts the
# longest entries first when it has no timings of an earlier run (a fresh clone, CI): an entry missing here
# falls back to the size of its folder's sources. Only the order matters; measure again when entries move (the
# schema's were measured again beside the main window's, and scaled by theirs, when its tests moved, and again
# when its shards went from 18 to 12).
set(MOR3_CUSTOS_TESTES
    test_principal/1 97 test_auxwindows 80 test_schema/10 73 test_schema/9 73 test_sales/2 64 test_principal/0 63
    test_sales/0 62 test_schema/8 61 test_treasury 60 test_schema/7 60 test_sales/1 59 test_catalogue/0 57
    test_quotations 57 test_catalogue/1 51 test_finance 51 test_invoicing/0 50 test_invoicing/2 50
    test_partners/0 50 test_invoicing/1 49 test_partners/1 49 test_schema/5 49 test_schema/3 48 test_auxiliary 47
    test_search 47 test_schema/2 47 test_reportcentres 45 test_schema/6 44 test_schema/1 44 oraculo/0 41
    test_schema/4 41 oraculo/2 40 test_admin 40 test_products/0 39 oraculo/1 38 oraculo/3 36 test_products/1 36
    test_products/2 33 test_fiscal/0 29 test_fiscal/1 28 test_schema/11 27 test_shared 26 test_followup 23
    test_schema/0 22 test_messaging 20 test_core 15 test_printing 15 test_jornada/2 12 test_jornada/1 11
    test_jornada/0 10 test_platform_report 10 test_reports 10 test_platform_db 6 test_platform_net 6
    test_platform_ui 2 test_prompts 2 test_platform_os 1 test_platform_siblings 1 test_platform_worker 1
)
