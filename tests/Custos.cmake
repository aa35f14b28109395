# The seconds each test entry took in a run of the whole suite (10 entries at once on 9 cores, 31 December 2026; the
# principal shards include their waits on the server). CTest starts the longest entries first when it has no timings
# of an earlier run (a fresh clone, CI): an entry missing here falls back to the size of its folder's sources. Only
# the order matters: measure again when entries move or a program's cost changes by a third (the journey's last
# shard and the last schema shards were left for the end of a two-core run by older times).
set(MOR3_CUSTOS_TESTES
    test_principal/1 152 test_schema/9 150 test_schema/10 132 test_principal/0 114 test_schema/8 111
    test_schema/11 97 test_jornada/2 86 test_schema/5 73 test_schema/7 71 test_schema/1 68 test_partners/0 67
    test_partners/1 67 test_schema/6 64 test_schema/2 62 test_reportcentres 62 test_quotations 58 test_schema/4 58
    test_schema/0 57 test_admin 56 test_sales/1 55 test_sales/0 54 test_search 54 test_auxwindows 53
    test_catalogue/0 52 test_schema/3 52 test_catalogue/1 51 test_treasury 50 test_sales/2 48 test_invoicing/0 46
    test_invoicing/1 46 test_invoicing/2 44 test_auxiliary 41 oraculo/0 41 oraculo/2 40 test_finance 38
    test_products/0 36 oraculo/1 36 test_products/1 35 test_platform_db 35 oraculo/3 34 test_products/2 34
    test_fiscal/0 31 test_fiscal/1 31 test_shared 26 test_followup 25 test_messaging 23 test_printing 19
    test_core 18 test_jornada/0 14 test_jornada/1 12 test_platform_report 10 test_reports 10 test_platform_net 7
    test_platform_ui 4 test_prompts 2 test_platform_os 2 test_platform_siblings 1 test_platform_worker 1
)
