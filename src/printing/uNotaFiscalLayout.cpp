/*
 * Describes the layout file of the pre-printed invoice, reads and writes it, and decides which
 * file a document uses. The file is plain text in which a setting is known only by its line
 * number, counted from 0; kLinhas gives the meaning of those numbers. ArquivoLayoutImpressao picks
 * the path, creating a missing file where it can, LerLayoutNotaFiscal splits the file into lines,
 * and LayoutNotaFiscal hands out single lines converted by NumeroLayout, InteiroLayout or
 * VerdadeLayout. A missing line or a value that does not convert raises db::EDatabaseError with
 * the line number in its text.
 */
#include "printing/uNotaFiscalLayout.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "platform/db/NumberCheck.h"
#include "platform/db/Errors.h"
#include "platform/os/Station.h"
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QHash>
#include <QByteArray>
#include <QIODevice>
#include <QLatin1String>

namespace {

// An entry's position equals its first member and the line number in the file: entry 128 describes
// the 129th line. Files are read by position, so inserting, removing or moving an entry would
// shift the meaning of the lines in files already in use; a new setting belongs at the end. Left
// and top do not keep one order within a pair: 2 is a left and 3 its top, but 198 is a top and 199
// its left, so go by the entry and not by odd and even numbers.
const std::vector<LinhaLayout> kLinhas = {
    {0, "edLagura", TipoLinha::mm, {},
     "Page width; a value above zero switches the page to a custom paper size"},
    {1, "edComprimento", TipoLinha::mm, {},
     "Page length (used with line 0)"},
    {2, "edEntLeft", TipoLinha::mm, {},
     "Entry mark (document is an entry): left"},
    {3, "edEntTop", TipoLinha::mm, {},
     "Entry mark (document is an entry): top"},
    {4, "edSaiLeft", TipoLinha::mm, {},
     "Exit mark (document is an exit): left"},
    {5, "edSaiTop", TipoLinha::mm, {},
     "Exit mark (document is an exit): top"},
    {6, "edNaturezaLeft", TipoLinha::mm, {},
     "Nature of the operation: left"},
    {7, "edNaturezaTop", TipoLinha::mm, {},
     "Nature of the operation: top"},
    {8, "edCFOPLeft", TipoLinha::mm, {},
     "CFOP code of the document: left"},
    {9, "edCFOPTop", TipoLinha::mm, {},
     "CFOP code of the document: top"},
    {10, "edNumLeft", TipoLinha::mm, {},
     "Document number, top of the form: left"},
    {11, "edNumTop", TipoLinha::mm, {},
     "Document number, top of the form: top"},
    {12, "edSaidaLeft", TipoLinha::mm, {},
     "Exit date: left"},
    {13, "edSaidaTop", TipoLinha::mm, {},
     "Exit date: top"},
    {14, "edHoraLeft", TipoLinha::mm, {},
     "Exit time: left"},
    {15, "edHoraTop", TipoLinha::mm, {},
     "Exit time: top"},
    {16, "edDRLeft", TipoLinha::mm, {},
     "Recipient or sender name: left"},
    {17, "edDRTop", TipoLinha::mm, {},
     "Recipient or sender name: top"},
    {18, "edCNPJLeft", TipoLinha::mm, {},
     "Recipient CNPJ or CPF: left"},
    {19, "edCNPJTop", TipoLinha::mm, {},
     "Recipient CNPJ or CPF: top"},
    {20, "edEndLeft", TipoLinha::mm, {},
     "Recipient address: left"},
    {21, "edEndTop", TipoLinha::mm, {},
     "Recipient address: top"},
    {22, "edEmissaoLeft", TipoLinha::mm, {},
     "Issue date: left"},
    {23, "edEmissaoTop", TipoLinha::mm, {},
     "Issue date: top"},
    {24, "edCepLeft", TipoLinha::mm, {},
     "Recipient postal code: left"},
    {25, "edCEPTop", TipoLinha::mm, {},
     "Recipient postal code: top"},
    {26, "edCidadeLeft", TipoLinha::mm, {},
     "Recipient city: left"},
    {27, "edCidadeTop", TipoLinha::mm, {},
     "Recipient city: top"},
    {28, "edFoneLeft", TipoLinha::mm, {},
     "Recipient telephone: left"},
    {29, "edFoneTop", TipoLinha::mm, {},
     "Recipient telephone: top"},
    {30, "edUFLeft", TipoLinha::mm, {},
     "Recipient state: left"},
    {31, "edUFTop", TipoLinha::mm, {},
     "Recipient state: top"},
    {32, "edIELeft", TipoLinha::mm, {},
     "Recipient state registration: left"},
    {33, "edIETop", TipoLinha::mm, {},
     "Recipient state registration: top"},
    {34, "edBairroLeft", TipoLinha::mm, {},
     "Recipient district: left"},
    {35, "edBairroTop", TipoLinha::mm, {},
     "Recipient district: top"},
    {36, "edDadosAltura", TipoLinha::mm, {},
     "First report: height of the header area, where the item lines begin. Second report: height of every item field"},
    {37, "edDadosColunas", TipoLinha::mm, {},
     "Length of the page area reserved for item lines"},
    {38, "edCodLeft", TipoLinha::mm, {},
     "Item: product code: left"},
    {39, "edCodTop", TipoLinha::mm, {},
     "Item: product code: top"},
    {40, "edDescLeft", TipoLinha::mm, {},
     "Item: product description: left"},
    {41, "edDescTop", TipoLinha::mm, {},
     "Item: product description: top"},
    {42, "edSTLeft", TipoLinha::mm, {},
     "Item: fiscal classification and tax situation: left"},
    {43, "edSTTop", TipoLinha::mm, {},
     "Item: fiscal classification and tax situation: top"},
    {44, "edUnLeft", TipoLinha::mm, {},
     "Item: unit of measure: left"},
    {45, "edUnTop", TipoLinha::mm, {},
     "Item: unit of measure: top"},
    {46, "edFaturaLeft", TipoLinha::mm, {},
     "Invoice (instalment) block: left"},
    {47, "edFaturaTop", TipoLinha::mm, {},
     "Invoice (instalment) block: top"},
    {48, "edValLeft", TipoLinha::mm, {},
     "Item: unit value: left"},
    {49, "edValTop", TipoLinha::mm, {},
     "Item: unit value: top"},
    {50, "edDescontoLeft", TipoLinha::mm, {},
     "Item: discount: left"},
    {51, "edDescontoTop", TipoLinha::mm, {},
     "Item: discount: top"},
    {52, "edTotalLeft", TipoLinha::mm, {},
     "Item: total value: left"},
    {53, "edTotalTop", TipoLinha::mm, {},
     "Item: total value: top"},
    {54, "edICSMLeft", TipoLinha::mm, {},
     "Item: ICMS rate: left"},
    {55, "edICMSTop", TipoLinha::mm, {},
     "Item: ICMS rate: top"},
    {56, "edIPILeft", TipoLinha::mm, {},
     "Item: IPI rate: left"},
    {57, "edIPITop", TipoLinha::mm, {},
     "Item: IPI rate: top"},
    {58, "edqtdeLeft", TipoLinha::mm, {},
     "Item: quantity: left"},
    {59, "edqtdeTop", TipoLinha::mm, {},
     "Item: quantity: top"},
    {60, "edValImcsLeft", TipoLinha::mm, {},
     "Totals: ICMS value: left"},
    {61, "edValImcsTop", TipoLinha::mm, {},
     "Totals: ICMS value: top"},
    {62, "edBCISubstLeft", TipoLinha::mm, {},
     "Totals: ICMS substitution base: left"},
    {63, "edBCISubstTop", TipoLinha::mm, {},
     "Totals: ICMS substitution base: top"},
    {64, "edValSubstleft", TipoLinha::mm, {},
     "Totals: ICMS substitution value: left"},
    {65, "edValSubstTop", TipoLinha::mm, {},
     "Totals: ICMS substitution value: top"},
    {66, "edProdLeft", TipoLinha::mm, {},
     "Totals: products total: left"},
    {67, "edProdTop", TipoLinha::mm, {},
     "Totals: products total: top"},
    {68, "edValFreteLeft", TipoLinha::mm, {},
     "Totals: freight value: left"},
    {69, "edValFreteTop", TipoLinha::mm, {},
     "Totals: freight value: top"},
    {70, "edBCILeft", TipoLinha::mm, {},
     "Totals: ICMS base: left"},
    {71, "edBCITop", TipoLinha::mm, {},
     "Totals: ICMS base: top"},
    {72, "edDespLeft", TipoLinha::mm, {},
     "Totals: other expenses: left"},
    {73, "edDespTop", TipoLinha::mm, {},
     "Totals: other expenses: top"},
    {74, "edValIPILeft", TipoLinha::mm, {},
     "Totals: IPI total: left"},
    {75, "edValIPITop", TipoLinha::mm, {},
     "Totals: IPI total: top"},
    {76, "edValTotLeft", TipoLinha::mm, {},
     "Totals: document total: left"},
    {77, "edValtTotTop", TipoLinha::mm, {},
     "Totals: document total: top"},
    {78, "edSefLeft", TipoLinha::mm, {},
     "Totals: insurance value: left"},
    {79, "edSegTop", TipoLinha::mm, {},
     "Totals: insurance value: top"},
    {80, "edComplLeft", TipoLinha::mm, {},
     "Complementary information: left"},
    {81, "edCompTop", TipoLinha::mm, {},
     "Complementary information: top"},
    {82, "edNumNFInfLeft", TipoLinha::mm, {},
     "Document number, bottom of the form: left"},
    {83, "edNumNFTop", TipoLinha::mm, {},
     "Document number, bottom of the form: top"},
    {84, "edTRazaoLeft", TipoLinha::mm, {},
     "Carrier name: left"},
    {85, "edTRazaoTop", TipoLinha::mm, {},
     "Carrier name: top"},
    {86, "edTFreteLeft", TipoLinha::mm, {},
     "Freight payer: left"},
    {87, "edTFreteTop", TipoLinha::mm, {},
     "Freight payer: top"},
    {88, "edTPlacaLeft", TipoLinha::mm, {},
     "Vehicle plate: left"},
    {89, "edTPlacaTop", TipoLinha::mm, {},
     "Vehicle plate: top"},
    {90, "edTplacaUFLeft", TipoLinha::mm, {},
     "Vehicle plate state: left"},
    {91, "edTPlacaUFTop", TipoLinha::mm, {},
     "Vehicle plate state: top"},
    {92, "edTEndLeft", TipoLinha::mm, {},
     "Carrier address: left"},
    {93, "edTEndTop", TipoLinha::mm, {},
     "Carrier address: top"},
    {94, "edtCidLeft", TipoLinha::mm, {},
     "Carrier city: left"},
    {95, "edtCidTop", TipoLinha::mm, {},
     "Carrier city: top"},
    {96, "edtUFleft", TipoLinha::mm, {},
     "Carrier state: left"},
    {97, "edtuftop", TipoLinha::mm, {},
     "Carrier state: top"},
    {98, "edTIEleft", TipoLinha::mm, {},
     "Carrier state registration: left"},
    {99, "edTIETop", TipoLinha::mm, {},
     "Carrier state registration: top"},
    {100, "edTQtdeLeft", TipoLinha::mm, {},
     "Volumes: quantity: left"},
    {101, "edTQtdeTop", TipoLinha::mm, {},
     "Volumes: quantity: top"},
    {102, "edTEpsLeft", TipoLinha::mm, {},
     "Volumes: species: left"},
    {103, "edTEspTop", TipoLinha::mm, {},
     "Volumes: species: top"},
    {104, "edTMarcaLeft", TipoLinha::mm, {},
     "Volumes: brand: left"},
    {105, "edTMarcaTop", TipoLinha::mm, {},
     "Volumes: brand: top"},
    {106, "edTNumeroLeft", TipoLinha::mm, {},
     "Volumes: numbering: left"},
    {107, "edTNumeroTop", TipoLinha::mm, {},
     "Volumes: numbering: top"},
    {108, "edTPBLeft", TipoLinha::mm, {},
     "Gross weight: left"},
    {109, "edTPBtop", TipoLinha::mm, {},
     "Gross weight: top"},
    {110, "edTPLleft", TipoLinha::mm, {},
     "Net weight: left"},
    {111, "edTPLTop", TipoLinha::mm, {},
     "Net weight: top"},
    {112, "edTCNPJLeft", TipoLinha::mm, {},
     "Carrier CNPJ or CPF: left"},
    {113, "edTCNPJTop", TipoLinha::mm, {},
     "Carrier CNPJ or CPF: top"},
    {114, "ckValUnit", TipoLinha::Flag10, {},
     "Item unit value emphasis: \"1\" prints it larger (10 points), \"0\" smaller (8 points)"},
    {115, "ckValTot", TipoLinha::Flag10, {},
     "Item total value emphasis, as line 114"},
    {116, "edSrvDescAltura", TipoLinha::mm, {},
     "Service description: left"},
    {117, "edSrvDescComp", TipoLinha::mm, {},
     "Service description: top"},
    {118, "edSrvIMEsq", TipoLinha::mm, {},
     "Municipal registration of the company (service block): left"},
    {119, "edSrvIMAlt", TipoLinha::mm, {},
     "Municipal registration of the company (service block): top"},
    {120, "edSrvValEsq", TipoLinha::mm, {},
     "Service value: left"},
    {121, "edSrvValAlt", TipoLinha::mm, {},
     "Service value: top"},
    {122, "edSrvValISSEsq", TipoLinha::mm, {},
     "ISSQN value: left"},
    {123, "edSrvValISSAlt", TipoLinha::mm, {},
     "ISSQN value: top"},
    {124, "edSrvISSEsq", TipoLinha::mm, {},
     "ISSQN rate: left"},
    {125, "edSrvISSAlt", TipoLinha::mm, {},
     "ISSQN rate: top"},
    {126, "edSrvValTotalEsq", TipoLinha::mm, {},
     "Services total: left"},
    {127, "edSrvValTotalAlt", TipoLinha::mm, {},
     "Services total: top"},
    {128, "", TipoLinha::Nome, {},
     "Printer for this layout; empty for the system default printer"},
    {129, "cbOutTrans", TipoLinha::Opcao, {"Sim", "Não"},
     "Print the carrier telephone: \"Sim\", \"Não\""},
    {130, "cbOutPgto", TipoLinha::Opcao, {"Sim", "Não", "Dias", "Cabeçalho"},
     "Print the payment condition: \"Sim\", \"Não\", \"Dias\", \"Cabeçalho\""},
    {131, "cbOutBanco", TipoLinha::Opcao, {"Sim", "Não", "Nome (Conta)", "Agência/Conta (Cadastro)"},
     "Print the collection bank: \"Sim\", \"Não\", \"Nome (Conta)\", \"Agência/Conta (Cadastro)\""},
    {132, "cbOutVend", TipoLinha::Opcao, {"Sim", "Não", "Representante"},
     "Print the seller name: \"Sim\", \"Não\", \"Representante\""},
    {133, "cbOutNumPed", TipoLinha::Opcao, {"Sim", "Não"},
     "Print the order number: \"Sim\", \"Não\""},
    {134, "edOutLargFat", TipoLinha::mm, {},
     "Width of the invoice block; zero keeps the designed width"},
    {135, "cbOutImpTxtFat", TipoLinha::Opcao, {"Sim", "Não"},
     "Print the texts \"Vcto.\" and \"Valor\" in the invoice block: \"Sim\", \"Não\""},
    {136, "edOutLargInfoComp", TipoLinha::mm, {},
     "Width of the complementary information; zero keeps the designed width"},
    {137, "edOutMsgFixo", TipoLinha::Texto, {},
     "Fixed message printed on every document"},
    {138, "edOutMsgReducao", TipoLinha::Texto, {},
     "Message printed when an item has ICMS reduction"},
    {139, "edOutMsgSubst", TipoLinha::Texto, {},
     "Message printed when an item has tax substitution"},
    {140, "edVolLeft", TipoLinha::mm, {},
     "Item: number of volumes: left"},
    {141, "edVolTop", TipoLinha::mm, {},
     "Item: number of volumes: top"},
    {142, "cbDescCF", TipoLinha::Opcao, {"Sim", "Não", "Rodapé", "Número no Rodapé", "2 Caracteres", "3 Caracteres", "2 Caracteres Sem Legenda", "Legenda", "Nº CF + Origem Fiscal (Produto) + ST (Operação)", "Legenda + Origem Fiscal (Produto) + ST (Operação)", "3 Caracteres e Rodapé", "CF + ST (Sem Espaço)"},
     "Fiscal classification description: \"Sim\", \"Não\", \"Rodapé\", \"Número no Rodapé\", \"2 Caracteres\", \"3 Caracteres\", \"2 Caracteres Sem Legenda\", \"Legenda\", \"Nº CF + Origem Fiscal (Produto) + ST (Operação)\", \"Legenda + Origem Fiscal (Produto) + ST (Operação)\", \"3 Caracteres e Rodapé\", \"CF + ST (Sem Espaço)\""},
    {143, "edDescCFLeft", TipoLinha::mm, {},
     "Fiscal classification description (see line 142): left"},
    {144, "edDescCFTop", TipoLinha::mm, {},
     "Fiscal classification description (see line 142): top"},
    {145, "edMsgFixaCorpo", TipoLinha::Texto, {},
     "Fixed message printed in the body of the document"},
    {146, "edValExtLarg", TipoLinha::mm, {},
     "Amount in words: width; zero leaves it unprinted"},
    {147, "edValExtEsq", TipoLinha::mm, {},
     "Amount in words: left"},
    {148, "edValExtAlt", TipoLinha::mm, {},
     "Amount in words: top"},
    {149, "edPagamentoLeft", TipoLinha::mm, {},
     "Payment condition (see line 130): left"},
    {150, "edPagamentoTop", TipoLinha::mm, {},
     "Payment condition (see line 130): top"},
    {151, "edBancoLeft", TipoLinha::mm, {},
     "Collection bank (see line 131): left"},
    {152, "edBancoTop", TipoLinha::mm, {},
     "Collection bank (see line 131): top"},
    {153, "edVendedorLeft", TipoLinha::mm, {},
     "Seller (see line 132): left"},
    {154, "edVendedorTop", TipoLinha::mm, {},
     "Seller (see line 132): top"},
    {155, "edPedidoLeft", TipoLinha::mm, {},
     "Order number (see line 133): left"},
    {156, "edPedidoTop", TipoLinha::mm, {},
     "Order number (see line 133): top"},
    {157, "laFonteNome", TipoLinha::Nome, {},
     "Font name for all printed fields when line 159 is \"Sim\""},
    {158, "laFonteTamanho", TipoLinha::Inteiro, {},
     "Font size in points for all printed fields when line 159 is \"Sim\""},
    {159, "cbFonteDif", TipoLinha::Opcao, {"Sim", "Não"},
     "Use a different font: \"Sim\", \"Não\""},
    {160, "cbSrvImpOS", TipoLinha::Opcao, {"Sim", "Não"},
     "Print the service-order number beside the service: \"Sim\", \"Não\""},
    {161, "cbSrvImpObs", TipoLinha::Opcao, {"Sim", "Não", "Remanufatura", "Veículo", "Junto com Descrição"},
     "Print the service note: \"Sim\", \"Não\", \"Remanufatura\", \"Veículo\", \"Junto com Descrição\""},
    {162, "edEmpRazaoLeft", TipoLinha::mm, {},
     "Company name: left"},
    {163, "edEmpRazaoTop", TipoLinha::mm, {},
     "Company name: top"},
    {164, "edEmpEnderecoLeft", TipoLinha::mm, {},
     "Company address: left"},
    {165, "edEmpEnderecoTop", TipoLinha::mm, {},
     "Company address: top"},
    {166, "edEmpCEPLeft", TipoLinha::mm, {},
     "Company postal code: left"},
    {167, "edEmpCEPTop", TipoLinha::mm, {},
     "Company postal code: top"},
    {168, "edEmpCNPJLeft", TipoLinha::mm, {},
     "Company CNPJ or CPF: left"},
    {169, "edEmpCNPJTop", TipoLinha::mm, {},
     "Company CNPJ or CPF: top"},
    {170, "edEmpIELeft", TipoLinha::mm, {},
     "Company state registration: left"},
    {171, "edEmpIETop", TipoLinha::mm, {},
     "Company state registration: top"},
    {172, "edEmpFoneLeft", TipoLinha::mm, {},
     "Company telephone: left"},
    {173, "edEmpFoneTop", TipoLinha::mm, {},
     "Company telephone: top"},
    {174, "cbOutImpDadosEmpresa", TipoLinha::Opcao, {"Sim", "Não"},
     "Print the company data: \"Sim\", \"Não\""},
    {175, "cbOutRealcarNNF", TipoLinha::Opcao, {"Sim", "Não"},
     "Emphasise the document numbers (top and bottom): \"Sim\", \"Não\""},
    {176, "cbOutImpMsgOperacao", TipoLinha::Opcao, {"Sim", "Não"},
     "Print the operation's invoice message beside the description: \"Sim\", \"Não\""},
    {177, "edSrvComprimento", TipoLinha::mm, {},
     "Height of the service data; zero keeps the designed height"},
    {178, "edSrvValTotISSQNEsq", TipoLinha::mm, {},
     "ISSQN total: left"},
    {179, "edSrvValTotISSQNAlt", TipoLinha::mm, {},
     "ISSQN total: top"},
    {180, "edSrvIREsq", TipoLinha::mm, {},
     "IR value: left"},
    {181, "edSrvIRAlt", TipoLinha::mm, {},
     "IR value: top"},
    {182, "edSrvCofinsEsq", TipoLinha::mm, {},
     "COFINS, PIS and CSLL values: left"},
    {183, "edSrvCofinsAlt", TipoLinha::mm, {},
     "COFINS, PIS and CSLL values: top"},
    {184, "edSrvINSSEsq", TipoLinha::mm, {},
     "INSS value: left"},
    {185, "edSrvINSSAlt", TipoLinha::mm, {},
     "INSS value: top"},
    {186, "edSrvMsgISSQN", TipoLinha::Texto, {},
     "Leading text of the ISSQN line"},
    {187, "edSrvMsgIR", TipoLinha::Texto, {},
     "Leading text of the IR line"},
    {188, "edSrvMsgCofins", TipoLinha::Texto, {},
     "Leading text of the COFINS, PIS and CSLL line"},
    {189, "edSrvMsgINSS", TipoLinha::Texto, {},
     "Leading text of the INSS line"},
    {190, "edIdRecEsq", TipoLinha::mm, {},
     "Receiver identification (a left or a top above zero prints it): left"},
    {191, "edIdRecAlt", TipoLinha::mm, {},
     "Receiver identification (a left or a top above zero prints it): top"},
    {192, "edOutMsgIsenta", TipoLinha::Texto, {},
     "Message printed when an item has exempt taxation"},
    {193, "edOutMsgIPIZero", TipoLinha::Texto, {},
     "Message printed when the document has zero IPI"},
    {194, "edEmpMailTop", TipoLinha::mm, {},
     "Company e-mail: left"},
    {195, "edEmpMailLeft", TipoLinha::mm, {},
     "Company e-mail: top"},
    {196, "edEmpSiteTop", TipoLinha::mm, {},
     "Company web site: left"},
    {197, "edEmpSiteLeft", TipoLinha::mm, {},
     "Company web site: top"},
    {198, "edValUnitIPITop", TipoLinha::mm, {},
     "Item: IPI value (a left above zero prints it): top"},
    {199, "edValUnitIPILeft", TipoLinha::mm, {},
     "Item: IPI value (a left above zero prints it): left"},
    {200, "edProdMarcaTop", TipoLinha::mm, {},
     "Item: brand (a top above zero prints it): top"},
    {201, "edProdMarcaLeft", TipoLinha::mm, {},
     "Item: brand (a top above zero prints it): left"},
    {202, "cbOutEndEntCompleto", TipoLinha::Opcao, {"Sim", "Não", "Ocultar"},
     "Print the complete delivery address: \"Sim\", \"Não\", \"Ocultar\""},
    {203, "ckValTotICMS", TipoLinha::Flag10, {},
     "ICMS value emphasis: \"1\" prints it in 12 points bold"},
    {204, "ckValTotIPI", TipoLinha::Flag10, {},
     "IPI total emphasis: \"1\" prints it in 12 points bold"},
    {205, "cbFaturaTipo", TipoLinha::Inteiro, {},
     "Instalment print mode: index into the mode list below"},
    {206, "edRedeTop", TipoLinha::mm, {},
     "Redispatch (top measured from the top of the footer): top"},
    {207, "edRedeLeft", TipoLinha::mm, {},
     "Redispatch (top measured from the top of the footer): left"},
    {208, "edCFOPProdTop", TipoLinha::mm, {},
     "Item: individual CFOP: top"},
    {209, "edCFOPProdLeft", TipoLinha::mm, {},
     "Item: individual CFOP: left"},
    {210, "cbMsgCorpo", TipoLinha::Opcao, {"Sim", "Não"},
     "Print the body message (line 145) at a fixed position: \"Sim\", \"Não\""},
    {211, "edMsgCorpoTop", TipoLinha::mm, {},
     "Body message at a fixed position: top"},
    {212, "edMsgCorpoEsq", TipoLinha::mm, {},
     "Body message at a fixed position: left"},
    {213, "cbTotNF", TipoLinha::Opcao, {"Sim", "Não", "Individual", "Descritivo"},
     "CFOP totaliser in the body: \"Sim\", \"Não\", \"Individual\", \"Descritivo\""},
    {214, "cbMsgCadastroCorpo", TipoLinha::Opcao, {"Sim", "Não"},
     "Do not print the registered message in the body: \"Sim\", \"Não\""},
    {215, "edOutMsgImune", TipoLinha::Texto, {},
     "Message printed when an item is immune"},
    {216, "cbImpNCM", TipoLinha::Opcao, {"Sim", "Não"},
     "Print the NCM before the product description: \"Sim\", \"Não\""},
    {217, "cbImpCodCli", TipoLinha::Opcao, {"Sim", "Não"},
     "Print the customer code in the footer: \"Sim\", \"Não\""},
    {218, "edImpCodCliTop", TipoLinha::mm, {},
     "Customer code in the footer (printed when line 217 is \"Sim\"): top"},
    {219, "edImpCodCliLeft", TipoLinha::mm, {},
     "Customer code in the footer (printed when line 217 is \"Sim\"): left"},
    {220, "ckNumNF", TipoLinha::Verdade, {},
     "Top document number in bold"},
    {221, "edSrvISSPrincTop", TipoLinha::mm, {},
     "Main ISSQN rate (a left above zero prints it): top"},
    {222, "edSrvISSPrincLeft", TipoLinha::mm, {},
     "Main ISSQN rate (a left above zero prints it): left"},
    {223, "edCompradoTop", TipoLinha::mm, {},
     "Buyer from the order (a left above zero prints it): top"},
    {224, "edCompradoLeft", TipoLinha::mm, {},
     "Buyer from the order (a left above zero prints it): left"},
    {225, "edCobrancaTop", TipoLinha::mm, {},
     "Collection data (a left above zero prints it): top"},
    {226, "edCobrancaLeft", TipoLinha::mm, {},
     "Collection data (a left above zero prints it): left"},
    {227, "cbImpMensagemProduto", TipoLinha::Opcao, {"Sim", "Não", "Rodapé", "Dados Devolução", "Dados ICMS Quando Necessário", "Mensagem de ICMS Diferencial", "Mensagem de ICMS-ST Fase Anterior", "Mensagem Valor Aproximado dos Tributos", "Mensagem Área de Livre Comércio - Zona Franca", "Mensagem de Diferimento de ICMS", "Sim + ICMS-ST Fase Anterior"},
     "Print the message linked to the product: \"Sim\", \"Não\", \"Rodapé\", \"Dados Devolução\", \"Dados ICMS Quando Necessário\", \"Mensagem de ICMS Diferencial\", \"Mensagem de ICMS-ST Fase Anterior\", \"Mensagem Valor Aproximado dos Tributos\", \"Mensagem Área de Livre Comércio - Zona Franca\", \"Mensagem de Diferimento de ICMS\", \"Sim + ICMS-ST Fase Anterior\""},
    {228, "cbImpObsAdicPed", TipoLinha::Opcao, {"Sim", "Não"},
     "Print the order's additional notes in the footer: \"Sim\", \"Não\""},
    {229, "edOCTop", TipoLinha::mm, {},
     "Purchase order (a left above zero prints it): top"},
    {230, "edOCLeft", TipoLinha::mm, {},
     "Purchase order (a left above zero prints it): left"},
    {231, "edMsgVendaVista", TipoLinha::Texto, {},
     "Message printed on a cash sale"},
    {232, "edCasasDecimais", TipoLinha::Texto, {},
     "Display mask for quantities, offered as \"0.0\", \"0.00\", \"0.000\", \"0.0000\""},
    {233, "edMsgCobranca", TipoLinha::Texto, {},
     "Message printed with the collection data"},
    {234, "cbFaturaImpVista", TipoLinha::Opcao, {"Sim", "Não"},
     "Print the instalment when the issue date equals the due date: \"Sim\", \"Não\""},
    {235, "ckQtdeNegrito", TipoLinha::Verdade, {},
     "Item quantity in bold (9 points either way)"},
    {236, "ckMarcaNegrito", TipoLinha::Verdade, {},
     "Item brand in bold (9 points)"},
    {237, "cbOutSinalizaCheque", TipoLinha::Opcao, {"Sim", "Não", "Parcelas de Devolução"},
     "Mark cheque operations in the payment form: \"Sim\", \"Não\", \"Parcelas de Devolução\""},
    {238, "cbSrvSomaISSItem", TipoLinha::Opcao, {"Sim", "Não"},
     "Print the service value with the ISSQN added: \"Sim\", \"Não\""},
    {239, "cbMsgPedido", TipoLinha::Opcao, {"Sim", "Não"},
     "Print the order note: \"Sim\", \"Não\""},
    {240, "edNumPagTop", TipoLinha::mm, {},
     "Page number (a top above zero prints it): top"},
    {241, "edNumPagLeft", TipoLinha::mm, {},
     "Page number (a top above zero prints it): left"},
    {242, "edNumOSTop", TipoLinha::mm, {},
     "Service-order number (a top above zero prints it): top"},
    {243, "edNumOSLeft", TipoLinha::mm, {},
     "Service-order number (a top above zero prints it): left"},
    {244, "edOperadorPVTop", TipoLinha::mm, {},
     "Order operator (a top above zero prints it): top"},
    {245, "edOperadorPVLeft", TipoLinha::mm, {},
     "Order operator (a top above zero prints it): left"},
    {246, "edEmpNumNF", TipoLinha::Texto, {},
     "Last document number issued on this printer, six digits"},
    {247, "edEmpNumNFArq", TipoLinha::Texto, {},
     "Path of the file that keeps the printer's number counter"},
    {248, "edSrvValUnitEsq", TipoLinha::mm, {},
     "Service unit value: left"},
    {249, "edSrvValUnitAlt", TipoLinha::mm, {},
     "Service unit value: top"},
    {250, "edDescontoGeralEsq", TipoLinha::mm, {},
     "General discount (a left above zero prints it): left"},
    {251, "edDescontoGeralAlt", TipoLinha::mm, {},
     "General discount (a left above zero prints it): top"},
    {252, "edONUEsq", TipoLinha::mm, {},
     "Item: UN number (a left above zero prints it): left"},
    {253, "edONUAlt", TipoLinha::mm, {},
     "Item: UN number (a left above zero prints it): top"},
    {254, "edRiscoEsq", TipoLinha::mm, {},
     "Item: risk class (a left above zero prints it): left"},
    {255, "edRiscoAlt", TipoLinha::mm, {},
     "Item: risk class (a left above zero prints it): top"},
    {256, "edSrvQtdeEsq", TipoLinha::mm, {},
     "Service quantity (a left above zero prints it): left"},
    {257, "edSrvQtdeAlt", TipoLinha::mm, {},
     "Service quantity (a left above zero prints it): top"},
    {258, "edOutCompInfoComp", TipoLinha::mm, {},
     "Height of the complementary information; zero keeps the designed height"},
    {259, "edICMSRedEsq", TipoLinha::mm, {},
     "Item: ICMS reduction percentage (a left above zero prints it): left"},
    {260, "edICMSRedAlt", TipoLinha::mm, {},
     "Item: ICMS reduction percentage (a left above zero prints it): top"},
    {261, "edSrvNumContratoEsq", TipoLinha::mm, {},
     "Contract number (a left above zero prints it): left"},
    {262, "edSrvNumContratoAlt", TipoLinha::mm, {},
     "Contract number (a left above zero prints it): top"},
    {263, "edCobrancaCidadeEsq", TipoLinha::mm, {},
     "Collection city (a left above zero prints it): left"},
    {264, "edCobrancaCidadeAlt", TipoLinha::mm, {},
     "Collection city (a left above zero prints it): top"},
    {265, "edIMClienteEsq", TipoLinha::mm, {},
     "Recipient municipal registration (a left above zero prints it): left"},
    {266, "edIMClienteAlt", TipoLinha::mm, {},
     "Recipient municipal registration (a left above zero prints it): top"},
    {267, "edVencimentoEsq", TipoLinha::mm, {},
     "Due dates (a left above zero prints them): left"},
    {268, "edVencimentoAlt", TipoLinha::mm, {},
     "Due dates (a left above zero prints them): top"},
    {269, "edSrvUnEsq", TipoLinha::mm, {},
     "Service unit of measure (a left above zero prints it): left"},
    {270, "edSrvUnAlt", TipoLinha::mm, {},
     "Service unit of measure (a left above zero prints it): top"},
    {271, "edMsgOC", TipoLinha::Texto, {},
     "Message printed with the purchase-order number"},
    {272, "edCobrancaWidth", TipoLinha::mm, {},
     "Width of the collection data; zero keeps the designed width"},
    {273, "edFaturaOcultaOp", TipoLinha::Texto, {},
     "CFOP code for which the invoice block and the due dates are not printed"},
    {274, "edEmpCidadeEsq", TipoLinha::mm, {},
     "Company city: left"},
    {275, "edEmpCidadeAlt", TipoLinha::mm, {},
     "Company city: top"},
    {276, "edEmpUFEsq", TipoLinha::mm, {},
     "Company state: left"},
    {277, "edEmpUFAlt", TipoLinha::mm, {},
     "Company state: top"},
    {278, "cbSrvOutOpc", TipoLinha::Opcao, {"Valor NF = Valor Serviços", "Imprimir CFOP Por Serviço", "Nº Pedido na Fatura", "Sub-Total no Desconto Geral", "Ocultar CR em NF Complementar", "ISSQN Principal = 1º Serviço", "Opções 2 e 6", "Observações do Cliente no Rodapé", "Opção 2 e 8", "Impostos Totalizados no Corpo NF", "Nenhum", "Equipamento + Descrição"},
     "Other service print options: \"Valor NF = Valor Serviços\", \"Imprimir CFOP Por Serviço\", \"Nº Pedido na Fatura\", \"Sub-Total no Desconto Geral\", \"Ocultar CR em NF Complementar\", \"ISSQN Principal = 1º Serviço\", \"Opções 2 e 6\", \"Observações do Cliente no Rodapé\", \"Opção 2 e 8\", \"Impostos Totalizados no Corpo NF\", \"Nenhum\", \"Equipamento + Descrição\""},
    {279, "cbImpQtdeImp", TipoLinha::Opcao, {"Sim", "Não"},
     "Print the printed quantity set by the company parameter: \"Sim\", \"Não\""},
    {280, "edOutValLiqEsq", TipoLinha::mm, {},
     "Item: printed net value (a left above zero prints it): left"},
    {281, "edOutValLiqAlt", TipoLinha::mm, {},
     "Item: printed net value (a left above zero prints it): top"},
    {282, "edSrvCFOPLeft", TipoLinha::mm, {},
     "Service CFOP (a left above zero prints it): left"},
    {283, "edSrvCFOPTop", TipoLinha::mm, {},
     "Service CFOP (a left above zero prints it): top"},
    {284, "edSrvDescontoLeft", TipoLinha::mm, {},
     "Service discount percentage (a left above zero prints it): left"},
    {285, "edSrvDescontoTop", TipoLinha::mm, {},
     "Service discount percentage (a left above zero prints it): top"},
    {286, "ckValTotNF", TipoLinha::Verdade, {},
     "Document total emphasis: \"False\" prints it in 8 points"},
    {287, "cbOutClienteMascara", TipoLinha::Opcao, {"Sim", "Não"},
     "Apply display masks to the recipient data: \"Sim\", \"Não\""},
    {288, "cbImpTodosNS", TipoLinha::Opcao, {"Sim", "Não"},
     "Print all serial numbers: \"Sim\", \"Não\""},
    {289, "cbImpDescProd", TipoLinha::Opcao, {"Sim", "Não"},
     "Print the product description with its composition: \"Sim\", \"Não\""},
    {290, "edSrvCodOp", TipoLinha::Texto, {},
     "Operation code whose items print as services"},
    {291, "edSrvBaseISSQNLeft", TipoLinha::mm, {},
     "ISSQN base (a left above zero prints it): left"},
    {292, "edSrvBaseISSQNTop", TipoLinha::mm, {},
     "ISSQN base (a left above zero prints it): top"},
    {293, "cbImpDescMensagem", TipoLinha::Opcao, {"Sim", "Não", "Mesma Linha"},
     "Print the description of the message register: \"Sim\", \"Não\", \"Mesma Linha\""},
    {294, "cbImpVendaVistaCartao", TipoLinha::Opcao, {"Sim", "Não"},
     "Print a credit-card operation as a cash sale: \"Sim\", \"Não\""},
    {295, "edOutMargemEsq", TipoLinha::mm, {},
     "Page left margin; zero keeps the designed margin"},
    {296, "edOutMargemAlt", TipoLinha::mm, {},
     "Page top margin; zero keeps the designed margin"},
    {297, "edImpLargObsItem", TipoLinha::mm, {},
     "Width of the item additional note; zero keeps the designed width"},
    {298, "edImpTextoCodEntrega", TipoLinha::Texto, {},
     "Text printed with the delivery data (delivery code)"},
    {299, "edMsgTabVctoEsq", TipoLinha::mm, {},
     "Due-date table message (a left above zero prints it): left"},
    {300, "edMsgTabVctoAlt", TipoLinha::mm, {},
     "Due-date table message (a left above zero prints it): top"},
    {301, "edCFOPDescItemEsq", TipoLinha::mm, {},
     "Item: CFOP description (a left above zero prints it): left"},
    {302, "edCFOPDescItemAlt", TipoLinha::mm, {},
     "Item: CFOP description (a left above zero prints it): top"},
    {303, "edOutQtdeImpEsq", TipoLinha::mm, {},
     "Item: printed quantity (a left above zero prints it): left"},
    {304, "edOutQtdeImpAlt", TipoLinha::mm, {},
     "Item: printed quantity (a left above zero prints it): top"},
    {305, "edOutFatRodapeEsq", TipoLinha::mm, {},
     "Invoice block in the footer (a left above zero prints it): left"},
    {306, "edOutFatRodapeAlt", TipoLinha::mm, {},
     "Invoice block in the footer (a left above zero prints it): top"},
    {307, "cbSrvAlinhaDireita", TipoLinha::Opcao, {"Sim", "Não"},
     "Right-align the service values: \"Sim\", \"Não\""},
    {308, "edCampo1ProdEsq", TipoLinha::mm, {},
     "Alternative product field 1: left; zero leaves it unprinted"},
    {309, "edCampo1Prod", TipoLinha::Texto, {},
     "Alternative product field 1: field name"},
    {310, "edCampo2ProdEsq", TipoLinha::mm, {},
     "Alternative product field 2: left; zero leaves it unprinted"},
    {311, "edCampo2Prod", TipoLinha::Texto, {},
     "Alternative product field 2: field name"},
    {312, "edCampo1NFEsq", TipoLinha::mm, {},
     "Alternative document field 1 (header): left; zero leaves it unprinted"},
    {313, "edCampo1NFAlt", TipoLinha::mm, {},
     "Alternative document field 1 (header): top"},
    {314, "edCampo1NF", TipoLinha::Texto, {},
     "Alternative document field 1 (header): field name"},
    {315, "edCampo2NFEsq", TipoLinha::mm, {},
     "Alternative document field 2 (footer): left; zero leaves it unprinted"},
    {316, "edCampo2NFAlt", TipoLinha::mm, {},
     "Alternative document field 2 (footer): top"},
    {317, "edCampo2NF", TipoLinha::Texto, {},
     "Alternative document field 2 (footer): field name"},
    {318, "edSrvLargura", TipoLinha::mm, {},
     "Width of the service data; zero keeps the designed width"},
    {319, "ckDescontoGeralMaiorZero", TipoLinha::Verdade, {},
     "Print the general discount only when it is above zero"},
    {320, "edSrvDescCol1Left", TipoLinha::mm, {},
     "Service description column 1: left; zero leaves both columns unprinted"},
    {321, "edSrvDescCol1Top", TipoLinha::mm, {},
     "Service description column 1: top"},
    {322, "edSrvDescCol1Wid", TipoLinha::mm, {},
     "Service description column 1: width"},
    {323, "edSrvDescCol2Left", TipoLinha::mm, {},
     "Service description column 2: left"},
    {324, "edSrvDescCol2Top", TipoLinha::mm, {},
     "Service description column 2: top"},
    {325, "edSrvDescCol2Wid", TipoLinha::mm, {},
     "Service description column 2: width"},
    {326, "edEmpBairroLeft", TipoLinha::mm, {},
     "Company district (a left above zero prints it): left"},
    {327, "edEmpBairroTop", TipoLinha::mm, {},
     "Company district (a left above zero prints it): top"},
    {328, "edCampo1ItEsq", TipoLinha::mm, {},
     "Alternative item field 1: left; zero leaves it unprinted"},
    {329, "edCampo1It", TipoLinha::Texto, {},
     "Alternative item field 1: field name"},
    {330, "edCampo2ItEsq", TipoLinha::mm, {},
     "Alternative item field 2: left; zero leaves it unprinted"},
    {331, "edCampo2It", TipoLinha::Texto, {},
     "Alternative item field 2: field name"},
    {332, "ckImpObsProdCompacto", TipoLinha::Verdade, {},
     "Compact item additional note"},
    {333, "edImpAltObsItem", TipoLinha::mm, {},
     "Top of the item additional note within the item line; zero keeps the designed top"},
    {334, "edAlturaLinhaProduto", TipoLinha::mm, {},
     "Height of an item line; used only when it is a number above zero"},
    {335, "edPedidoOrigemEsq", TipoLinha::mm, {},
     "Origin order: left; zero leaves it unprinted"},
    {336, "edPedidoOrigemAlt", TipoLinha::mm, {},
     "Origin order: top"},
    {337, "edPedidoOrigemLarg", TipoLinha::mm, {},
     "Origin order: width"},
    {338, "edSrvMsgServico", TipoLinha::Texto, {},
     "Message printed with the services total; empty keeps none"},
    {339, "cbRedeNome", TipoLinha::Opcao, {"Sim", "Não", "Com Mensagem CIF/FOB", "Título e Mensagem"},
     "Redispatch with the carrier name: \"Sim\", \"Não\", \"Com Mensagem CIF/FOB\", \"Título e Mensagem\""},
    {340, "edCampo3NFEsq", TipoLinha::mm, {},
     "Alternative document field 3 (footer): left; zero leaves it unprinted"},
    {341, "edCampo3NFAlt", TipoLinha::mm, {},
     "Alternative document field 3 (footer): top"},
    {342, "edCampo3NF", TipoLinha::Texto, {},
     "Alternative document field 3 (footer): field name"},
    {343, "edDescCFHeght", TipoLinha::mm, {},
     "Height of the fiscal classification description in the footer; zero keeps the designed height"},
    {344, "edRedeLarg", TipoLinha::mm, {},
     "Width of the redispatch; zero keeps the designed width"},
    {345, "edMsgCorpoLarg", TipoLinha::mm, {},
     "Width of the body messages (the item note area); zero keeps line 297 or the designed width"},
    {346, "ckQuantidadeZeroBranco", TipoLinha::Opcao, {"Sim", "Não"},
     "Leave volume quantity and number blank when zero: \"Sim\", \"Não\""},
    {347, "edDescWid", TipoLinha::mm, {},
     "Width of the item description; zero keeps the designed sizing"},
    {348, "edSrvCodLeft", TipoLinha::mm, {},
     "Service code: left"},
    {349, "edSrvCodTop", TipoLinha::mm, {},
     "Service code: top; a top above zero prints it"},
    {350, "cbValExtTipo", TipoLinha::Opcao, {"NF", "CR"},
     "Source of the amount in words: \"NF\" (document total), \"CR\" (receivable)"},
    {351, "edIESusbtLeft", TipoLinha::mm, {},
     "Substitute state registration (a left above zero prints it): left"},
    {352, "edIESusbtTop", TipoLinha::mm, {},
     "Substitute state registration (a left above zero prints it): top"},
    {353, "edObsAdicPVEsq", TipoLinha::mm, {},
     "Order additional note: left; zero leaves it unprinted"},
    {354, "edObsAdicPVAlt", TipoLinha::mm, {},
     "Order additional note: top"},
    {355, "edObsAdicPVLarg", TipoLinha::mm, {},
     "Order additional note: width"},
    {356, "edContEntEsq", TipoLinha::mm, {},
     "Delivery contact: left; zero leaves it unprinted"},
    {357, "edContEntAlt", TipoLinha::mm, {},
     "Delivery contact: top"},
    {358, "edContEntLarg", TipoLinha::mm, {},
     "Delivery contact: width"},
    {359, "edDtEmisDiaEsq", TipoLinha::mm, {},
     "Issue date, day: left; zero leaves it unprinted"},
    {360, "edDtEmisDiaAlt", TipoLinha::mm, {},
     "Issue date, day: top"},
    {361, "edDtEmisDiaLarg", TipoLinha::mm, {},
     "Issue date, day: width"},
    {362, "edDtEmisMesEsq", TipoLinha::mm, {},
     "Issue date, month: left; zero leaves it unprinted"},
    {363, "edDtEmisMesAlt", TipoLinha::mm, {},
     "Issue date, month: top"},
    {364, "edDtEmisMesLarg", TipoLinha::mm, {},
     "Issue date, month: width"},
    {365, "edDtEmisAnoEsq", TipoLinha::mm, {},
     "Issue date, year: left; zero leaves it unprinted"},
    {366, "edDtEmisAnoAlt", TipoLinha::mm, {},
     "Issue date, year: top"},
    {367, "edDtEmisAnoLarg", TipoLinha::mm, {},
     "Issue date, year: width"},
    {368, "edSrvCodListaLeft", TipoLinha::mm, {},
     "Service list code (a left above zero prints it): left"},
    {369, "edSrvCodListaTop", TipoLinha::mm, {},
     "Service list code (a left above zero prints it): top"},
    {370, "edOutMsgProdCertificado", TipoLinha::Texto, {},
     "Message printed when a product has a certificate"},
};

const QStringList kModosFatura = {
    "",
    "Nº, Valor, Vencimento (2 Colunas)",
    "Nº, Vencimento, Valor (3 Colunas)",
    "1º Linha Vencimento, 2º Linha Valor (6 Colunas)",
    "Sequência, Valor, Vencimento (2 Colunas)",
    "3 Linhas: Nº, Vcto e Valor (4 Colunas)",
    "Nº, Valor, Vencimento (1 Coluna)",
    "Vencimento no Rodapé (1 Coluna)",
    "Código, Nome do Cliente e Vencimento",
    "Nº, Vencimento, Valor (2 Colunas)",
    "Sequência, Valor, Vencimento (2 Colunas/Meia Pag)",
    "Nº, Vencimento, Valor (2 Colunas + Espaço)",
    "Nº, Valor, Vencimento (3 Colunas)",
    "Nº, Vencimento, Valor (3 Colunas + Espaço)",
    "Valor e Vencimento  (3 Colunas)",
    "Nº, Valor, Vencimento (3 Colunas + Espaço)",
    "Marca X A Vista ou A Prazo e Vencimento",
    "Vencimento e Valor (2 Colunas)",
    "Nº, Vencimento, Valor (3 Colunas ++ Espaço)",
    "Nº, Valor, Vencimento (3 Colunas ++ Espaço)",
    "Sequência, Vencimento e Valor (4 Colunas)",
    "Valor e Vencimento  (2 Colunas)",
    "Nº, Valor, Vencimento (2 Colunas +Espaço)",
    "Nº, Vencimento, Valor (3 Col. Canhoto Lat.)",
    "Nº, Vencimento, Valor (2 Colunas ++ Espaço)",
    "Nº, Vencimento, Valor (1 Coluna)",
    "Vencimento e Valor (3 Colunas)",
    "Nº, Valor, Vencimento (3 Colunas Compacto)",
    "Nº Fatura, Valor, Nº Duplicata e Apresentação (1 Coluna)",
    "1º Linha Vencimento, 2º Linha Valor (5 Colunas)",
    "Valor, Nº, Vencimento (1 Linha)",
    "Nº, Vencimento, Valor (3 Colunas +++ Espaço)",
    "Nº, Valor, Vencimento (3 Colunas +++ Espaço)",
    "Vencimento e Valor (3 Colunas/A Vista com Duplicata)",
};

// A value that does not convert, said as the user reads it: the line (counted from 0, as the layout numbers
// them) and what is wrong.
[[noreturn]] void ValorRuim(const QString& texto, int linha, const QString& esperado)
{
    throw db::EDatabaseError("O valor \"" + texto + "\"" +
                             (linha < 0 ? QString() : " da linha " + QString::number(linha) + " do layout") + " não é " +
                             esperado + ".");
}

// A copy made only when the target is missing: a layout a user edited is never replaced.
void CopiaSeAusente(const QString& origem, const QString& destino)
{
    // A missing source is passed over silently and the result of the copy is not looked at. The
    // target may therefore still be absent afterwards, and LerLayoutNotaFiscal is the one that
    // reports it. QFile::copy does not overwrite an existing target either.
    if (!QFile::exists(destino) && QFile::exists(origem))
        QFile::copy(origem, destino);
}

} // namespace

QString FaltaLinhaLayout(int linha, int quantidade)
{
    return "Falta a linha " + QString::number(linha) + " do layout (o arquivo tem " + QString::number(quantidade) +
           (quantidade == 1 ? " linha)." : " linhas).");
}

const std::vector<LinhaLayout>& LinhasLayoutNotaFiscal()
{
    // Hands out the table itself, not a copy, so the reference stays valid while the program runs.
    // The table is filled during start-up: do not call this from the static initialiser of another
    // source file, where the order is not fixed.
    return kLinhas;
}

int LinhaLayoutDoControle(const QString& controle)
{
    // Built at the first call and kept, so later lookups do not walk the table again. Names are
    // stored in lower case and the search lowers its argument too: "edCEPTop" and "EDCEPTOP" both
    // give 25.
    static const QHash<QString, int> porNome = [] {
        QHash<QString, int> h;
        for (const LinhaLayout& l : kLinhas)
            if (*l.controle)
                h.insert(QString::fromLatin1(l.controle).toLower(), l.linha);
        return h;
    }();
    // An unknown name gives -1, which is no valid line: test the result before using it as an
    // index into the table.
    return porNome.value(controle.toLower(), -1);
}

const QStringList& ModosImpressaoFatura()
{
    return kModosFatura;
}

QStringList LerLayoutNotaFiscal(const QString& caminho)
{
    QFile f(caminho);
    // A missing file gets its own message, apart from one that exists and cannot be opened.
    // isFile() also refuses a folder of that name, for which a plain existence test would answer
    // yes.
    if (!QFileInfo(caminho).isFile())
        throw db::EDatabaseError("Arquivo de layout \"" + caminho + "\" não encontrado.");
    // Opened without text mode, so the bytes arrive unchanged and the line breaks are dealt with
    // below, the same way on all platforms.
    if (!f.open(QIODevice::ReadOnly))
        throw db::EDatabaseError("Não foi possível abrir o arquivo de layout \"" + caminho + "\" (" + f.errorString() + ").");
    // De1252 is the counterpart of the Para1252 used when writing. The two must stay a pair, or
    // accented options such as "Não" would no longer match after a round trip.
    QString texto = De1252(f.readAll());
    // The pair goes first: replacing single "\r" characters before it would turn each "\r\n" into
    // two breaks, add an empty line after each setting and move the numbers of the later ones.
    texto.replace("\r\n", "\n").replace('\r', '\n');
    // The writer ends the last line with a break as well, and splitting there would give one line
    // too many. Just one break is removed, so empty settings at the end of the file still count:
    // "a\n\n" gives "a" and an empty line.
    if (texto.endsWith('\n'))
        texto.chop(1);
    // Splitting an empty text would give a list with one empty string, so the empty file is caught
    // here and reported as having no lines. Empty parts in the middle are kept by split(), which
    // holds the later lines at their numbers.
    return texto.isEmpty() ? QStringList() : texto.split('\n');
}

// Writes the list in order, one setting per line, so the index in the list becomes the line number
// at the next reading. A text with a line break inside would be read back as two lines and shift
// the ones after it; pass single-line texts.
void GravarLayoutNotaFiscal(const QString& caminho, const QStringList& linhas)
{
    // QSaveFile writes to a temporary file beside the target and puts it in place at commit().
    // Until then the old layout remains as it was, so a full disk or an aborted run does not leave
    // a half-written one.
    QSaveFile f(caminho);
    // This is where a folder that does not allow new files shows up, even if the layout itself
    // could be written, because the temporary file is created in the same folder.
    if (!f.open(QIODevice::WriteOnly))
        throw db::EDatabaseError("Não foi possível criar o arquivo de layout \"" + caminho + "\" (" + f.errorString() + ").");
    QByteArray dados;
    // The break is written as "\r\n" in full. The file is not opened in text mode, which on
    // Windows would turn this into "\r\r\n" and be read back as additional empty lines.
    for (const QString& l : linhas)
        dados += Para1252(l) + "\r\n";
    // A short count is a failure too: all bytes have to be accepted before the file may replace
    // the old one.
    if (f.write(dados) != dados.size()) {
        // The message is copied before cancelWriting(), which sets an error text of its own and
        // would hide the real cause.
        const QString erro = f.errorString();
        // Marks the temporary file to be dropped, so the previous layout stays in place when the
        // exception leaves this function.
        f.cancelWriting();
        throw db::EDatabaseError("Não foi possível gravar o arquivo de layout \"" + caminho + "\" (" + erro + ").");
    }
    // The replacement happens here, and a late failure of writing or renaming is reported here as
    // well, so the result has to be tested. Without this call the new content would be discarded
    // when the object is destroyed.
    if (!f.commit())
        throw db::EDatabaseError("Não foi possível gravar o arquivo de layout \"" + caminho + "\" (" + f.errorString() + ").");
}

namespace {
// Where a layout's value was read, for the refusal of a spelling that is no finite number.
QString OndeNoLayout(int linha) { return linha < 0 ? QString() : "da linha " + QString::number(linha) + " do layout"; }
} // namespace

// Accepts a comma or a point as the decimal mark: "12,5" and "12.5" both give 12.5. There is no
// thousands separator: "1.234,5" becomes "1.234.5" and is refused. A blank text does not convert
// and is refused too, so a measure that is not used must hold 0 and not be left empty. Pass a
// negative line for values that come from elsewhere than a layout.
double NumeroLayout(const QString& texto, int linha)
{
    // Looks at the text as it was typed, before trimming and before the comma is replaced, so a
    // refusal refers to what the user sees in the file.
    db::CheckNumberText(texto, OndeNoLayout(linha));
    QString t = texto.trimmed();
    t.replace(',', '.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    // The text has been trimmed by now, so a space still found here lies inside the number, as in
    // "1 5", and the value is refused rather than guessed.
    if (!ok || t.contains(' '))
        ValorRuim(texto, linha, "um número");
    // "nan" and "inf" convert, and are no position, size or count of a layout
    return db::CheckNumber(v, texto, db::NumberLimit::Any(), OndeNoLayout(linha));
}

// For whole numbers such as the font size and the instalment mode. Nothing is rounded: "10" and "
// 10 " give 10, while "10,5", "10.0", a blank text and a number outside the range of int are
// refused with the line in the message.
int InteiroLayout(const QString& texto, int linha)
{
    db::CheckNumberText(texto, OndeNoLayout(linha));
    bool ok = false;
    // Unlike NumeroLayout, no comma is replaced here, since a decimal mark of either kind is an
    // error in a whole number.
    const int v = texto.trimmed().toInt(&ok);
    if (!ok)
        ValorRuim(texto, linha, "um número inteiro");
    return v;
}

// Understands "True" and "False" in any letter case and otherwise a whole number, where 0 is false
// and any other value true: "1" and "-1" are both true. A blank text, "Sim" or "Não" is refused,
// since such answers are options and are compared through Opcao.
bool VerdadeLayout(const QString& texto, int linha)
{
    // Runs before the words are recognised, so the check has to go on letting "True" and "False"
    // pass; otherwise valid layouts would be refused here.
    db::CheckNumberText(texto, OndeNoLayout(linha));
    const QString t = texto.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    // Reached when the text is neither of the two words, so a misspelt word such as "Tru" ends in
    // the refusal below and is not taken as false.
    const int v = t.toInt(&ok);
    if (!ok)
        ValorRuim(texto, linha, "verdadeiro ou falso (True, False ou um número)");
    return v != 0;
}

// The base of the other readers of this class: they all fetch their line here, so a layout that is
// too short gives the same message whatever type is asked for. The text is returned as it stands
// in the file, spaces included.
QString LayoutNotaFiscal::Texto(int linha) const
{
    // Without this test a short file, for example one written before the later settings were
    // added, would index past the end of the list. An empty line that exists is no error here and
    // is returned as empty text.
    if (!Existe(linha))
        throw db::EDatabaseError(FaltaLinhaLayout(linha, Quantidade()));
    return linhas_[linha];
}

double LayoutNotaFiscal::Numero(int linha) const
{
    // The line number is passed twice on purpose: once to find the text, once to name the place if
    // the text does not convert.
    return NumeroLayout(Texto(linha), linha);
}

int LayoutNotaFiscal::Inteiro(int linha) const
{
    // Can fail in two ways, both with db::EDatabaseError: the line is missing, or it holds
    // something other than a whole number.
    return InteiroLayout(Texto(linha), linha);
}

bool LayoutNotaFiscal::Flag10(int linha) const
{
    // Compares exactly and does not convert: "1" is true, and everything else, such as "0",
    // "True", " 1" or an empty line, is false without an error. Only a missing line is refused.
    // Lines with "True" and "False" need Verdade instead.
    return Texto(linha) == QLatin1String("1");
}

bool LayoutNotaFiscal::Verdade(int linha) const
{
    // More lenient in spelling than Flag10, because case and outer spaces do not matter, but
    // stricter about content: an empty line raises an error here and is false there.
    return VerdadeLayout(Texto(linha), linha);
}

bool LayoutNotaFiscal::Opcao(int linha, const QString& opcao) const
{
    // The comparison is exact in case, accents and spaces, and an unknown text simply matches no
    // option. The caller must therefore spell the option as the table does, "Não" and not "Nao",
    // and renaming one in the table would stop existing files from matching.
    return Texto(linha) == opcao;
}

QString PastaLayoutNotaFiscal()
{
    // The layout folder wins when it is filled in; one that holds just spaces counts as not set
    // and the system folder is used. The chosen value itself is not trimmed.
    QString pasta = sCaminhoAcinf.trimmed().isEmpty() ? sCaminhoSistema : sCaminhoAcinf;
    // The result ends with a slash in every case, so a file name can be appended directly; a slash
    // that is already there is not doubled.
    if (!pasta.endsWith('/'))
        pasta += '/';
    return pasta;
}

// Returns the path of the layout for exit documents and, as a side effect, writes the embedded
// layout there if the file is missing. The path comes back whether or not that worked, so a caller
// cannot take it as proof that the file exists. The other layouts start as copies of this one,
// which is why ArquivoLayoutImpressao calls it for them too.
QString ArquivoLayoutSaida(const QString& filial)
{
    const QString arquivo = RetornaArquivoConfiguracaoNotaFiscal(filial);
    // An existing file is returned untouched, so settings edited by a user are kept. With
    // parameter "I" and a branch given, a missing file is not created either, and the reader then
    // reports that path as not found. The test of dmGlobal comes first in its group, so the
    // function also works before the data module exists; the embedded layout is then written.
    if (QFile::exists(arquivo) || (dmGlobal && dmGlobal->ParamEmpresa("NFDADOSRODAPE") == "I" && !filial.trimmed().isEmpty()))
        return arquivo;
    TraceScope t("ArquivoLayoutSaida");
    t(arquivo);
    // A failed write must not stop the caller here: the error is handed to the common handler with
    // the path, and the function goes on to return that path.
    try {
        GravarLayoutNotaFiscal(arquivo, LayoutEmbutidoNotaFiscal());
    } catch (const std::exception& e) {
        // a folder the station cannot write: the readers then report the missing file
        TratarExcecaoBanco("ArquivoLayoutSaida", e, arquivo);
    }
    // After a failed write this names a file that does not exist; LerLayoutNotaFiscal turns that
    // into a message for the user.
    return arquivo;
}

// The first rule that fits decides. Series "RC" uses ACINFR.INI whatever the direction; series "3"
// uses ACINF3.INI if that file exists; then a direction other than "E", blank included, takes the
// exit layout, and "E" takes ACINFE.INI. So series "1" with "E" gives ACINFE.INI, while series "3"
// without its own file is treated like any other series and follows the direction.
QString ArquivoLayoutImpressao(const QString& serie, const QString& direcao, const QString& filial)
{
    TraceScope t("ArquivoLayoutImpressao");
    const QString pasta = PastaLayoutNotaFiscal();
    // Series and direction are compared without outer spaces, but in exact case: "rc" and "e"
    // would not match their rules.
    const QString s = serie.trimmed();
    QString arquivo;
    if (s == "RC") {
        // The path is used as the target of the copy when the file is absent, so the search has to
        // return a usable path in that case as well.
        arquivo = os::FindFileNoCase(pasta, "ACINFR.INI");
        // The first use creates the file from the exit layout, which may itself be written at this
        // moment because ArquivoLayoutSaida runs before the copy. From then on the two files are
        // independent: later changes to the exit layout do not reach this one.
        if (!QFile::exists(arquivo))
            CopiaSeAusente(ArquivoLayoutSaida(filial), arquivo);
    } else if (const QString serie3 = os::FindFileNoCase(pasta, "ACINF3.INI"); s == "3" && QFile::exists(serie3)) {
        // There is no copy for this series: its layout counts only if somebody has put the file in
        // the folder, and its absence is no error.
        arquivo = serie3;
    } else if (direcao.trimmed() != "E") {
        arquivo = ArquivoLayoutSaida(filial);
    } else {
        // The entry layout comes into being in the same way as the "RC" one, as a copy of the exit
        // layout of the given branch. The file name holds no branch, so within one folder the
        // branch that prints first supplies the starting content for all of them.
        arquivo = os::FindFileNoCase(pasta, "ACINFE.INI");
        if (!QFile::exists(arquivo))
            CopiaSeAusente(ArquivoLayoutSaida(filial), arquivo);
    }
    // Traced after the choice, so the log shows which file was used even if reading it fails
    // later.
    t(arquivo);
    return arquivo;
}
