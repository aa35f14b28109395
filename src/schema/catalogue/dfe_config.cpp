/*
 * Describes, as constant data, the settings tables of the electronic fiscal documents together
 * with the tables for their transmission events, the fetched documents and the quantities received
 * per purchase order item. Each definition lists its columns as name, SQL type and optional
 * description, followed by the key and further options such as indexes, and a matching creator
 * function passes it to Esquema::Criar. The database work goes through the Esquema argument, and
 * the functions keep no state of their own between calls. Two creators do more than that one call:
 * the EANFSE one tests for the table and may return early, and the ACEM14CE one first makes sure
 * that a generator exists. The definitions are objects at namespace scope, so a creator should run
 * only after static initialisation has finished, not from the initialiser of a global in another
 * source file.
 */
#include "dfe_config.h"
#include "schema/Esquema.h"
#include <vector>

namespace schema {

// Settings of the electronic fiscal documents, one row per branch (per branch and till for NFC-e and SAT).
// Columns of secrets (password, certificate PIN, CSC token, SAT activation code) hold only their protected
// form, written and read back by the issuing modules; see COLUNAS_SECRETAS_DFE.
const TableDef EANFE{"EANFE", Grants::PublicSysdbaSystemuser, {
    {"NFEFILIAL",                      "VARCHAR(2) NOT NULL", "Filial da Configuração"},
    {"NFETIPOAMBIENTE",                "VARCHAR(20)",         "akHomologacao ou akProducao"},
    {"NFENOMECERTIFICADO",             "VARCHAR(500)",        "Nome do Certificado"},
    {"NFETIPOCERTIFICADO",             "VARCHAR(20)",         "File ou SmartCard"},
    {"NFEDIRDOWNLOAD",                 "VARCHAR(1000)",       "Diretorio para armazenagem dos downloads"},
    {"NFEDIRESQUEMAS",                 "VARCHAR(1000)",       "Diretorio de armazenagem dos esquemas"},
    {"NFEDIRTEMPLATES",                "VARCHAR(1000)",       "Diretorio de armazenagem dos templates"},
    {"NFEDIRLOGS",                     "VARCHAR(1000)",       "Diretorio para armazenagem dos LOGs"},
    {"NFEDIRREPOSITORIO",              "VARCHAR(1000)",       "Diretorio para armazenagem das NFe geradas"},
    {"NFENUMCOLUNASOBSADICIONAIS",     "INTEGER",             "Numero de colunas que aparecerao na observacao geral"},
    {"NFENUMLINHASOBSADICIONAIS",      "INTEGER",             "Numero de linhas que aparecerao na observacao geral"},
    {"NFECAMINHOSERVHOM",              "VARCHAR(1000)",       "Caminho do arquivo que contem os servidores de homologacao"},
    {"NFECAMINHOSERVPROD",             "VARCHAR(1000)",       "Caminho do arquivo que contem os servidores de producao"},
    {"NFEIMPRIMEPEDIDO",               "VARCHAR(1)",          "Imprimir numero do pedido na observacao geral"},
    {"NFEINCLUIRORDEMCOMPRA",          "VARCHAR(1)",          "Envia Tags de Ordem de compra no XML da NFe"},
    {"NFEIMPRIMEVENDEDOR",             "VARCHAR(1)",          "Imprimir nome do vendedor na observacao geral"},
    {"NFEIMPRIMEOBSITEM",              "VARCHAR(1)",          "Imprimir Observação do item na Observação do produto na NFe"},
    {"NFEINCLUIDATASAIDA",             "VARCHAR(1)",          "Envia Tags de Data de Saida ou Entrada no XML da NFe"},
    {"NFEIMPRIMEOBSSEMDESC",           "VARCHAR(1)",          "Considerar a observação do item como descrição do produto"},
    {"NFECODIGOPRODUTOFORNECEDOR",     "VARCHAR(1)",          "Considerar o codigo do fornecedor como codigo do produto"},
    {"NFECONTINGENCIAHABILITADA",      "VARCHAR(1)",          "Habilitada a Contigencia"},
    {"NFEVISUALIZARDANFEPAISAGEM",     "VARCHAR(1)",          "Visualizar a DANFE no modelo Paisagem"},
    {"NFEDATAENTRADACONTINGENCIA",     "VARCHAR(20)",         "Data que foi habilitada a contigencia"},
    {"NFEJUSTIFICATIVACONTINGENCIA",   "VARCHAR(100)",        "Justificativa do porque foi habilitada a contigencia"},
    {"NFEIMPRIMELOCALENTREGACONTATOS", "VARCHAR(1)",          "Imprimir local de entrega na observacao geral"},
    {"NFEIMPRIMEDUASCFOP",             "VARCHAR(1)",          "Imprimir duas CFOPs no cabecalho"},
    {"NFEIMPRIMEDESCONTOITEM",         "VARCHAR(1)",          "Imprimir valor do desconto na observação do produto"},
    {"NFESERIEDIFERENTEDOC",           "VARCHAR(3)",          "Envia serie diferente do documento para o XML da NFe"},
    {"NFEIMPRIMETODASCASASDEC",        "VARCHAR(1)",          "Padrao 4 casas decimais;1-dez casas decimais;2-duas casas decimais"},
    {"NFEFUSOHORARIO",                 "VARCHAR(10)",         "FusoHorario corrente"},
    {"NFEIMPRIMEVOLUMEINFCPL",         "VARCHAR(1)",          "Imprimir os volumes na DANFE"},
    {"NFEIMPRIMIRDUPLICATAINFCPL",     "VARCHAR(1)",          "Imprimir as parcelas na DANFE"},
    {"NFEIMPRIMECODIGOBARRAS",         "VARCHAR(1)",          "Considerar o codigo de barras como codigo do produto"},
    {"NFEAUDITORIAHABILITADA",         "VARCHAR(1)",          "Habilitar Auditoria do XML"},
    {"NFEIMPRIMEVALORIMPOSTOS",        "VARCHAR(1)",          "0-Não envia nada;1-Envia a tag para o XML;2-Envia a Tag e coloca a mensagem na observacao do produto e na observação geral;3-Envia a Tag e coloca a mensagem na observação geral"},
    {"NFESEPARADOREMAIL",              "VARCHAR(1)",          "Separador que deverá ser usado para envio dos emails para o Outlook"},
    {"NFEORIGEMITEMCFOP",              "VARCHAR(1)",          "Padrao vem do Produto;1-pega da operacao"},
    {"NFECAMPODINAMICO1",              "VARCHAR(50)",         "Primeiro campo dinamico, do banco de dados,  que carregara na observação geral"},
    {"NFETEXTODINAMICO1",              "VARCHAR(100)",        "Texto dinamico que ira antes do primeiro campo dinamico na observação geral"},
    {"NFECAMPODINAMICO2",              "VARCHAR(50)",         "Segundo campo dinamico, do banco de dados,  que carregara na observação geral"},
    {"NFETEXTODINAMICO2",              "VARCHAR(100)",        "Texto dinamico que ira antes do segundo campo dinamico na observação geral"},
    {"NFECAMPODINAMICOITEM1",          "VARCHAR(50)",         "Primeiro campo dinamico, do banco de dados, que carregara na observação do produto"},
    {"NFETEXTODINAMICOITEM1",          "VARCHAR(100)",        "Texto dinamico que ira antes do primeiro campo dinamico na observação do produto"},
    {"NFECAMPODINAMICOITEM2",          "VARCHAR(50)",         "Segundo campo dinamico, do banco de dados, que carregara na observação do produto"},
    {"NFETEXTODINAMICOITEM2",          "VARCHAR(100)",        "Texto dinamico que ira antes do segundo campo dinamico na observação do produto"},
    {"NFECAMPODINAMICOITEM3",          "VARCHAR(50)",         "Terceiro campo dinamico, do banco de dados, que carregara na observação do produto"},
    {"NFETEXTODINAMICOITEM3",          "VARCHAR(100)",        "Texto dinamico que ira antes do Terceiro campo dinamico na observação do produto"},
    {"NFEOBRIGARTAGIPI",               "VARCHAR(1)",          "Enviar Tag do IPI mesmo não tendo valor de IPI"},
    {"NFEVERSAOMANUAL",                "VARCHAR(10)",         "Versão da NFe em vigor"},
    {"NFEIMPORTACAOAUTOMATICA",        "VARCHAR(1)",          "Cadastro basico automatico dos produtos e do fornecedor ao importar uma NFe na entrada de mercadoria"},
    {"NFEEMAILREMETENTE",              "VARCHAR(200)",        "Email que sairá na assinatura do email enviado pelo processamento da NFe"},
    {"NFENOMEREMETENTE",               "VARCHAR(100)",        "Nome que sairá na assinatura do email enviado pelo processamento da NFe"},
    {"NFEAUDITDIRLOG",                 "VARCHAR(1000)",       "Diretorio para armazenagem dos LOG do Auditor"},
    {"NFEAUDITDIRESQUEMAS",            "VARCHAR(1000)",       "Diretorio de armazenagem dos esquemas do Auditor"},
    {"NFEAUDITDIRREGRAS",              "VARCHAR(1000)",       "Diretorio de armazenagem das regras do Auditor"},
    {"NFEAUDITDIRTEMPLATES",           "VARCHAR(1000)",       "Diretorio para armazenagem dos Tampletes do Auditor"},
    {"NFETIMEOUT",                     "INTEGER",             "Tempo Limite"},
}, Form::Full, TestColumn{"NFEFILIAL"}, PrimaryKey{"NFEFILIAL"},
   Description{"Tabela para armazenamento de configurações da emissão da NFe"}, FailureNotice{}};

// The branch is the whole key, so a second row for the same GNREFILIAL is refused, and a change to
// a branch's settings has to update its row. Every other column may be null, which means a row can
// exist with nothing but the branch filled in and readers must cope with unset values.
// GNRECAMINHOARQUIVOTX2 takes 100 characters while the other path columns take 1000, so a path of
// 150 characters fits GNREDIRLOGS but not this one. The definition passes no FailureNotice, unlike
// EANFE above.
const TableDef EAGNRE{"EAGNRE", Grants::PublicSysdbaSystemuser, {
    {"GNREFILIAL",            "VARCHAR(2) NOT NULL", "Filial da Configuração"},
    {"GNRETIPOAMBIENTE",      "VARCHAR(20)",         "akHomologacao ou akProducao"},
    {"GNRENOMECERTIFICADO",   "VARCHAR(500)",        "Nome do Certificado"},
    {"GNRETIPOCERTIFICADO",   "VARCHAR(20)",         "File ou SmartCard"},
    {"GNREDIRESQUEMAS",       "VARCHAR(1000)",       "Diretorio de armazenagem dos esquemas"},
    {"GNREDIRTEMPLATES",      "VARCHAR(1000)",       "Diretorio de armazenagem dos templates"},
    {"GNREDIRLOGS",           "VARCHAR(1000)",       "Diretorio para armazenagem dos LOGs"},
    {"GNREDIRREPOSITORIO",    "VARCHAR(1000)",       "Diretorio para armazenagem das GNREs geradas"},
    {"GNRECAMINHOSERVHOM",    "VARCHAR(1000)",       "Caminho do arquivo que contem os servidores de homologacao"},
    {"GNRECAMINHOSERVPROD",   "VARCHAR(1000)",       "Caminho do arquivo que contem os servidores de producao"},
    {"GNREEMAILREMETENTE",    "VARCHAR(200)",        "Email que sairá na assinatura do email enviado"},
    {"GNRENOMEREMETENTE",     "VARCHAR(100)",        "Nome que sairá na assinatura do email enviado"},
    {"GNRETIMEOUT",           "INTEGER",             "Tempo Limite"},
    {"GNRECAMINHOARQUIVOTX2", "VARCHAR(100)",        "Caminho do arquivo que contem as informacoes do TX2Complementar"},
}, Form::Full, TestColumn{"GNREFILIAL"}, PrimaryKey{"GNREFILIAL"},
   Description{"Tabela para armazenamento de configurações da emissão da GNRE"}};

// NFSEVERSAO is NOT NULL beside the key and has no default here, so an insert that gives only the
// branch is refused. The switches are text of one character, not numbers, and may be null: null is
// not the same as "0", and a condition such as NFSEEXIBIRDUPLICATAS <> '1' leaves out rows where
// the switch was never set. The column names are database identifiers, so SQL must spell them
// exactly as they stand, as with NFSEARQSERPROD and NFSEEMAILREMETNTE. Changing a name in this
// list alone does not rename the column in a table that already exists.
const TableDef EANFSE{"EANFSE", Grants::PublicSysdbaSystemuser, {
    {"NFSEFILIAL",                      "VARCHAR(2) NOT NULL",  "Filial da Configuração"},
    {"NFSETIPOAMBIENTE",                "VARCHAR(20)",          "akHomologacao ou akProducao"},
    {"NFSETIPOCERTIFICADO",             "VARCHAR(20)",          "File ou SmartCard"},
    {"NFSEARQSERVERHOM",                "VARCHAR(1000)",        "Caminho do arquivo que contém os endereços dos servidores de homologação"},
    {"NFSEARQSERPROD",                  "VARCHAR(1000)",        "Caminho do arquivo que contém os endereços dos servidores de produção"},
    {"NFSEARQUIVOLOCAIS",               "VARCHAR(1000)",        "Caminho do Arquivo de configuração dos locais"},
    {"NFSENOMECERTIFICADO",             "VARCHAR(500)",         "Nome do certificado"},
    {"NFSEDIRESQUEMAS",                 "VARCHAR(1000)",        "Diretório de armazenagem dos Esquemas"},
    {"NFSEDIRTEMPLATES",                "VARCHAR(1000)",        "Diretório para armazenagem dos Templates"},
    {"NFSEDIRLOG",                      "VARCHAR(1000)",        "Diretório para armazenagem dos LOGs de comunicacao"},
    {"NFSECIDADE",                      "VARCHAR(500)",         "Armazenará o nome da cidade de acordo com arquivo de locais"},
    {"NFSEREGESPTRIB",                  "VARCHAR(1)",           "Se possuir valor  enviara este valor para a tag REGIMEESPECIALTRIBUTACAO"},
    {"NFSETIMEOUT",                     "INTEGER",              "Tempo Limite"},
    {"NFSEUSARCNAE",                    "VARCHAR(1)",           "Poder configurar se usa CNAE ou lei 116"},
    {"NFSEENVIARCNAE",                  "VARCHAR(1)",           "Se envia a TAG do CNAE ou nao"},
    {"NFSECOLOCARMSGRODAPE",            "VARCHAR(1)",           "Configurar se mostra a mensagem no rodape da nota"},
    {"NFSEENVIARREGESPTRIB",            "VARCHAR(1)",           "0-desabilidato;1-Envia o valor -123456789 para a tag REGIMEESPECIALTRIBUTACAO"},
    {"NFSEEXIBIRVALAPROXIMP",           "VARCHAR(1)",           "0-desabilitado;1-exibe valores aproximados dos impostos"},
    {"NFSEEXIBIRIMPOSTOSNORODAPE",      "VARCHAR(1)",           "0-desabilitado;1-mostra a mensagem no rodape da nota"},
    {"NFSEEXIBIRDUPLICATAS",            "VARCHAR(1)",           "0-desabilitado;1-Imprimir as duplicatas nas informações adicionais"},
    {"NFSEVERSAO",                      "VARCHAR(40) NOT NULL", "Versão da NFSe em vigor"},
    {"NFSENOMEREMETENTE",               "VARCHAR(500)",         "Nome que sairá na assinatura do email enviado pelo processamento da NFSe"},
    {"NFSEEMAILREMETNTE",               "VARCHAR(500)",         "Email que sairá na assinatura do email enviado pelo processamento da NFSe"},
    {"NFSEREPOSITORIO",                 "VARCHAR(500)",         "Configura o diretório de armazenamento do arquivo XML"},
    {"NFSEIMPRIMIRPEDIDO",              "VARCHAR(1)",           "0-desabilitado;1-Imprimir o numero do pedido na observação geral"},
    {"NFSEIMPRIMIRVENDEDOR",            "VARCHAR(1)",           "0-desabilitado;1-Imprimir o nome do vendedor na observação geral"},
    {"NFSEIMPRIMEOBSITEM",              "VARCHAR(1)",           "0-desabilitado;1-Imprime a observação do item"},
    {"NFSEIMPRIMIRDATASAIDA",           "VARCHAR(1)",           "0-desabilitado;1-imprime a data de saída do documento"},
    {"NFSEIMPRIMIRDUASCFOP",            "VARCHAR(1)",           "0-desabilitado;1-junta dois CFOPs no cabeçalho da nf"},
    {"NFSEIMPRIMEOBSSEMDESC",           "VARCHAR(1)",           "0-desabilitado;1-imprime valor no campo de descrição Alternativa"},
    {"NFSECAMPODINAMICO1",              "VARCHAR(100)",         "Primeiro campo dinamico do banco de dados que carregara na observação geral"},
    {"NFSETEXTODINAMICO1",              "VARCHAR(100)",         "Texto dinamico que irá antes do primeiro campo na observação geral"},
    {"NFSECAMPODINAMICO2",              "VARCHAR(100)",         "Segundo campo dinamico do banco de dados que carregara na observação geral"},
    {"NFSETEXTODINAMICO2",              "VARCHAR(100)",         "Texto dinamico que irá antes do segundo campo na observação geral"},
    {"NFSECAMPODINAMICOITEM1",          "VARCHAR(100)",         "Primeiro campo dinamico do banco de dados que carregara na observação do produto"},
    {"NFSETEXTODINAMICOITEM1",          "VARCHAR(100)",         "Texto dinamico que irá antes do primeiro campo dinamico na observação do produto"},
    {"NFSECAMPODINAMICOITEM2",          "VARCHAR(100)",         "Segundo campo dinamico do banco de dados que carregara na observação do produto"},
    {"NFSETEXTODINAMICOITEM2",          "VARCHAR(100)",         "Texto dinamico que irá antes do segundo campo dinamico na observação do produto"},
    {"NFSECAMPODINAMICOITEM3",          "VARCHAR(100)",         "Terceiro campo dinamico do banco de dados que carregara na observação do produto"},
    {"NFSETEXTODINAMICOITEM3",          "VARCHAR(100)",         "Texto dinamico que irá antes do terceiro campo dinamico na observação do produto"},
    {"NFSEIMPRIMELOCALENTREGACONTATOS", "VARCHAR(1)",           "0-desabilitado;1-Imprime o local de entrega dos contatos"},
    {"NFSECODIGOPRODUTOFORNECEDOR",     "VARCHAR(1)",           "Considerar o codigo do fornecedor como codigo do produto"},
    {"NFSEARQLOGOEMITENTE",             "VARCHAR(1000)",        "Caminho do logotipo do emitente"},
    {"NFSEDIRSCRIPTS",                  "VARCHAR(1000)",        "Diretório de scripts"},
}, Form::Full, TestColumn{"NFSEFILIAL"}, PrimaryKey{"NFSEFILIAL"},
   Description{"Tabela para armazenamento de configuracoes da emissao da NFSe"}, FailureNotice{}};

// NFCPADRAOCAIXA is the till of the configuration and the series of its documents.
const TableDef EANFC{"EANFC", Grants::PublicSysdbaSystemuser, {
    {"NFCFILIAL",                      "VARCHAR(2) NOT NULL", "Filial da Configuração"},
    {"NFCTIPOAMBIENTE",                "VARCHAR(20)",         "akHomologacao ou akProducao"},
    {"NFCNOMECERTIFICADO",             "VARCHAR(500)",        "Nome do Certificado"},
    {"NFCTIPOCERTIFICADO",             "VARCHAR(20)",         "File ou SmartCard"},
    {"NFCDIRDOWNLOAD",                 "VARCHAR(1000)",       "Diretorio para armazenagem dos downloads"},
    {"NFCDIRESQUEMAS",                 "VARCHAR(1000)",       "Diretorio de armazenagem dos esquemas"},
    {"NFCDIRTEMPLATES",                "VARCHAR(1000)",       "Diretorio de armazenagem dos templates"},
    {"NFCDIRLOGS",                     "VARCHAR(1000)",       "Diretorio para armazenagem dos LOGs"},
    {"NFCDIRREPOSITORIO",              "VARCHAR(1000)",       "Diretorio para armazenagem das NFC geradas"},
    {"NFCNUMCOLUNASOBSADICIONAIS",     "INTEGER",             "Numero de colunas que aparecerao na observacao geral"},
    {"NFCNUMLINHASOBSADICIONAIS",      "INTEGER",             "Numero de linhas que aparecerao na observacao geral"},
    {"NFCCAMINHOSERVHOM",              "VARCHAR(1000)",       "Caminho do arquivo que contem os servidores de homologacao"},
    {"NFCCAMINHOSERVPROD",             "VARCHAR(1000)",       "Caminho do arquivo que contem os servidores de producao"},
    {"NFCIMPRIMEPEDIDO",               "VARCHAR(1)",          "Imprimir numero do pedido na observacao geral"},
    {"NFCIMPRIMEVENDEDOR",             "VARCHAR(1)",          "Imprimir nome do vendedor na observacao geral"},
    {"NFCIMPRIMEOBSITEM",              "VARCHAR(1)",          "Imprimir Observação do item na Observação do produto na NFC"},
    {"NFCIMPRIMEOBSSEMDESC",           "VARCHAR(1)",          "Considerar a observação do item como descrição do produto"},
    {"NFCCODIGOPRODUTOFORNECEDOR",     "VARCHAR(1)",          "Considerar o codigo do fornecedor como codigo do produto"},
    {"NFCCONTINGENCIAHABILITADA",      "VARCHAR(1)",          "Habilitada a Contigencia"},
    {"NFCDATAENTRADACONTINGENCIA",     "VARCHAR(20)",         "Data que foi habilitada a contigencia"},
    {"NFCJUSTIFICATIVACONTINGENCIA",   "VARCHAR(100)",        "Justificativa do porque foi habilitada a contigencia"},
    {"NFCIMPRIMELOCALENTREGACONTATOS", "VARCHAR(1)",          "Imprimir local de entrega na observacao geral"},
    {"NFCIMPRIMEDESCONTOITEM",         "VARCHAR(1)",          "Imprimir valor do desconto na observação do produto"},
    {"NFCIMPRIMETODASCASASDEC",        "VARCHAR(1)",          "Padrao 4 casas decimais;1-dez casas decimais;2-duas casas decimais"},
    {"NFCFUSOHORARIO",                 "VARCHAR(10)",         "FusoHorario corrente"},
    {"NFCIMPRIMECODIGOBARRAS",         "VARCHAR(1)",          "Considerar o codigo de barras como codigo do produto"},
    {"NFCAUDITORIAHABILITADA",         "VARCHAR(1)",          "Habilitar Auditoria do XML"},
    {"NFCIMPRIMEVALORIMPOSTOS",        "VARCHAR(1)",          "0-Não envia nada;1-Envia a tag para o XML;2-Envia a Tag e coloca a mensagem na observacao do produto e na observação geral;3-Envia a Tag e coloca a mensagem na observação geral"},
    {"NFCSEPARADOREMAIL",              "VARCHAR(1)",          "Separador que deverá ser usado para envio dos emails para o Outlook"},
    {"NFCORIGEMITEMCFOP",              "VARCHAR(1)",          "Padrao vem do Produto;1-pega da operacao"},
    {"NFCCAMPODINAMICO1",              "VARCHAR(50)",         "Primeiro campo dinamico, do banco de dados,  que carregara na observação geral"},
    {"NFCTEXTODINAMICO1",              "VARCHAR(100)",        "Texto dinamico que ira antes do primeiro campo dinamico na observação geral"},
    {"NFCCAMPODINAMICO2",              "VARCHAR(50)",         "Segundo campo dinamico, do banco de dados,  que carregara na observação geral"},
    {"NFCTEXTODINAMICO2",              "VARCHAR(100)",        "Texto dinamico que ira antes do segundo campo dinamico na observação geral"},
    {"NFCCAMPODINAMICOITEM1",          "VARCHAR(50)",         "Primeiro campo dinamico, do banco de dados, que carregara na observação do produto"},
    {"NFCTEXTODINAMICOITEM1",          "VARCHAR(100)",        "Texto dinamico que ira antes do primeiro campo dinamico na observação do produto"},
    {"NFCCAMPODINAMICOITEM2",          "VARCHAR(50)",         "Segundo campo dinamico, do banco de dados, que carregara na observação do produto"},
    {"NFCTEXTODINAMICOITEM2",          "VARCHAR(100)",        "Texto dinamico que ira antes do segundo campo dinamico na observação do produto"},
    {"NFCCAMPODINAMICOITEM3",          "VARCHAR(50)",         "Terceiro campo dinamico, do banco de dados, que carregara na observação do produto"},
    {"NFCTEXTODINAMICOITEM3",          "VARCHAR(100)",        "Texto dinamico que ira antes do Terceiro campo dinamico na observação do produto"},
    {"NFCVERSAOMANUAL",                "VARCHAR(10)",         "Versão da NFC em vigor"},
    {"NFCEMAILREMETENTE",              "VARCHAR(200)",        "Email que sairá na assinatura do email enviado pelo processamento da NFC"},
    {"NFCNOMEREMETENTE",               "VARCHAR(100)",        "Nome que sairá na assinatura do email enviado pelo processamento da NFC"},
    {"NFCAUDITDIRLOG",                 "VARCHAR(1000)",       "Diretorio para armazenagem dos LOG do Auditor"},
    {"NFCAUDITDIRESQUEMAS",            "VARCHAR(1000)",       "Diretorio de armazenagem dos esquemas do Auditor"},
    {"NFCAUDITDIRREGRAS",              "VARCHAR(1000)",       "Diretorio de armazenagem das regras do Auditor"},
    {"NFCAUDITDIRTEMPLATES",           "VARCHAR(1000)",       "Diretorio para armazenagem dos Tampletes do Auditor"},
    {"NFCTIMEOUT",                     "INTEGER",             "Tempo Limite"},
    {"NFCCAMINHOLOGO",                 "VARCHAR(1000)"},
    {"NFCPADRAOCLIENTE",               "VARCHAR(10)",         "Para esse PDV, informe o cliente consumidor padrao"},
    {"NFCPADRAOOPERACAO",              "VARCHAR(10)",         "Operacao padrao para na nota emitida por esse PDV"},
    {"NFCPADRAOCAIXA",                 "INTEGER NOT NULL",    "Caixa dessa configuracao. Isso sera usado como serie no XML e no campo MENFESERIE. Cada filial X caixa obrigatoriamente tem que ter uma valor diferente."},
    {"NFCTOKEN",                       "VARCHAR(100)",        "Token"},
}, Form::Full, TestColumn{"NFCFILIAL"}, PrimaryKey{"NFCFILIAL, NFCPADRAOCAIXA"},
   Description{"Tabela para armazenamento de configuracoes da emissao da NFC"}};

// The activation code is wide enough for its protected form.
const TableDef EASAT{"EASAT", Grants::PublicSysdbaSystemuser, {
    {"SATFILIAL",            "VARCHAR(2) NOT NULL", "Filial da Configuração"},
    {"SATPADRAOCAIXA",       "INTEGER NOT NULL",    "Sera utilizado como parametro no envio e no cancelamento da venda"},
    {"SATNOMECERTIFICADO",   "VARCHAR(500)",        "Nome do Certificado"},
    {"SATCODIGOATIVACAO",    "VARCHAR(100)",        "Codigo de ativacao do SAT"},
    {"SATCNPJSOFTWAREHOUSE", "VARCHAR(18)",         "CNPJ da Dravento"},
    {"SATCNPJCONTRIBUINTE",  "VARCHAR(18)",         "CNPJ do Contribuinte (Cliente)"},
    {"SATDIRESQUEMAS",       "VARCHAR(1000)",       "Diretorio de armazenagem dos esquemas"},
    {"SATDIRTEMPLATES",      "VARCHAR(1000)",       "Diretorio de armazenagem dos templates"},
    {"SATDIRLOG",            "VARCHAR(1000)",       "Diretorio de armazenagem dos logs"},
    {"SATDIRLOGERRO",        "VARCHAR(1000)",       "Diretorio de armazenagem dos logs de erros"},
    {"SATDIRCOPIASEGURANCA", "VARCHAR(1000)",       "Diretorio de armazenagem das copias de seguranca dos cupons enviados para a Sefaz"},
    {"SATNOMEDLL",           "VARCHAR(1000)",       "Caminho da DLL do fabricante do equipamento SAT que sera utilizada no componente da TecnoSpeed"},
    {"SATLOGOTIPOEMITENTE",  "VARCHAR(1000)",       "Caminho do logotipo do emitente"},
    {"SATIMPRESSORA",        "VARCHAR(500)",        "Define a impressora padrao"},
    {"SATMENSAGEMRODAPE",    "VARCHAR(100)",        "Mensagem que sera enviada no Rodape do cupom"},
    {"SATIMPRIMEVENDEDOR",   "VARCHAR(1)",          "Imprimir nome do vendedor na observacao geral"},
    {"SATIMPRIMECAIXA",      "VARCHAR(1)",          "Imprime Caixa"},
    {"SATIMPRIMEFILIAL",     "VARCHAR(1)",          "Imprime Filial"},
    {"SATIMPRIMEOPERADOR",   "VARCHAR(1)",          "Imprime Operador"},
    {"SATVERSAOMANUAL",      "VARCHAR(10)",         "Versao do SAT em vigor"},
    {"SATSIGNAC",            "VARCHAR(400)",        "Assinatura de (CNPJ Software House + CNPJ Emitente) que gerou o CF-e"},
    {"SATMODELOIMPRESSAO",   "VARCHAR(500)",        "Caminho do arquivo de modelo para impressão"},
    {"SATDELIMITADOR",       "VARCHAR(1)",          "Seta caracter delimitador para tratar o retorno gerado pelo equipamento SAT"},
}, Form::Full, TestColumn{"SATFILIAL"}, PrimaryKey{"SATFILIAL, SATPADRAOCAIXA"},
   Description{"Tabela para armazenamento de configuracoes da emissao do CFe SAT"}};

// Paths and names are limited to 300 characters here, against 1000 for the directories of EANFE,
// so a path of 400 characters that NFEDIRLOGS accepts does not fit CTEDIRETORIOLOG. CTEDATAENTRADA
// has its type in braces: "{TIMESTAMP}" is not an SQL type as written, so this text must not be
// copied unchanged into a hand-written script, whereas EMDATA of ACEM14EM uses the plain type
// name. CTESENHA and CTEPINCODE are both listed in COLUNAS_SECRETAS_DFE, so a rename here has to
// be made there too.
const TableDef EACTE{"EACTE", Grants::PublicSysdbaSystemuser, {
    {"CTEFILIAL",                    "VARCHAR(2) NOT NULL", "Filial da Configuração"},
    {"CTEIMPRIMIRPLACA",             "VARCHAR(1)",          "Habilita Imprimir Placa"},
    {"CTEIMPRIMIRPESOBRUTOOBS",      "VARCHAR(1)",          "Habilita Imprimir Peso Bruto na Observação"},
    {"CTEDIRCTE",                    "VARCHAR(300)",        "Diretório de armazenamento do XML"},
    {"CTEEMAILEMPRESA",              "VARCHAR(300)",        "E-mail da Empresa"},
    {"CTENOMEEMPRESA",               "VARCHAR(300)",        "Nome da Empresa"},
    {"CTEMOSTRARMSGOPERACAO",        "VARCHAR(1)",          "Imprimir Mensagem da Operação na Observação"},
    {"CTEMOSTRARINFCARGA",           "VARCHAR(1)",          "Imprimir Informação da Carga na Observação"},
    {"CTEOCULTARMSGCONFIRMACAO",     "VARCHAR(1)",          "Ocultar Mensagem de Confirmação"},
    {"CTEFUSOHORARIO",               "VARCHAR(300)",        "Fuso Horário"},
    {"CTECNPJ",                      "VARCHAR(300)",        "CNPJ"},
    {"CTEUF",                        "VARCHAR(300)",        "UF"},
    {"CTETIPOCERTIFICADO",           "VARCHAR(300)",        "File ou SmartCard"},
    {"CTEAMBIENTE",                  "VARCHAR(1)",          "akHomologacao ou akProducao"},
    {"CTEARQUIVOSERVIDORESHOM",      "VARCHAR(300)",        "Arquivo dos servidores de homologação"},
    {"CTEARQUIVOSERVIDORESPROD",     "VARCHAR(300)",        "Arquivo dos servidores de produção"},
    {"CTENOMECERTIFICADO",           "VARCHAR(300)",        "Nome do Certificado"},
    {"CTEDIRETORIOESQUEMAS",         "VARCHAR(300)",        "Diretório dos Schemas XML"},
    {"CTEDIRETORIOTEMPLATES",        "VARCHAR(300)",        "Diretório dos Templates"},
    {"CTEDIRETORIOLOG",              "VARCHAR(300)",        "Diretório de Logs"},
    {"CTEREPOSITORIO",               "VARCHAR(300)",        "Diretório de Repositório"},
    {"CTEVERSAOMANUAL",              "VARCHAR(300)",        "Versão"},
    {"CTESERIE",                     "VARCHAR(1)",          "Série"},
    {"CTEMAPPINGFILE",               "VARCHAR(300)",        "Mapping File"},
    {"CTEMAPPINGFILECCE",            "VARCHAR(300)",        "Mapping File CCE"},
    {"CTEVALIDARESQUEMA",            "VARCHAR(1)",          "Validar Esquema Antes de Envio"},
    {"CTEPINCODE",                   "VARCHAR(300)",        "Pin Code"},
    {"CTEMAXSIZELOTEENVIO",          "VARCHAR(300)",        "Max Size do Lote de Envio"},
    {"CTEANEXARDACTEPDF",            "VARCHAR(1)",          "Anexar Dacte ao PDF"},
    {"CTEIGNOREINVALIDCERTIFICATES", "VARCHAR(1)",          "Ignorar Certificados Inválidos"},
    {"CTETIMEOUT",                   "VARCHAR(1)",          "Tempo Limite"},
    {"CTEUSUARIO",                   "VARCHAR(300)",        "Usuário"},
    {"CTESENHA",                     "VARCHAR(300)",        "Senha"},
    {"CTECONEXAOSEGURA",             "VARCHAR(1)",          "Conexão Segura"},
    {"CTEPROXY",                     "VARCHAR(300)",        "Proxy"},
    {"CTEMODOOPERACAO",              "VARCHAR(300)",        "Modo de Operação"},
    {"CTELOGOTIPOEMITENTE",          "VARCHAR(300)",        "Logo Emitente"},
    {"CTEMODELORETRATO",             "VARCHAR(300)",        "Arquivo de Impressão"},
    {"CTEFRASEHOMOLOGACAO",          "VARCHAR(300)",        "Frase de Homologação"},
    {"CTEMODELOPAISAGEM",            "VARCHAR(300)",        "Modelo Paisagem"},
    {"CTEHABILITACONTINGENCIA",      "VARCHAR(1)",          "Habilitar contingência"},
    {"CTEARQUIVOSERVIDORESEPECHOM",  "VARCHAR(300)",        "Arquivo dos servidores EPEC de homologação"},
    {"CTEARQUIVOSERVIDORESEPECPROD", "VARCHAR(300)",        "Arquivo dos servidores EPEC de produção"},
    {"CTEDATAENTRADA",               "{TIMESTAMP}",         "Data Entrada"},
    {"CTEJUSTIFICATIVA",             "VARCHAR(300)",        "Justificativa"},
}, Form::Full, TestColumn{"CTEFILIAL"}, PrimaryKey{"CTEFILIAL"},
   Description{"Tabela para armazenamento de configurações da emissão da CTE"}, FailureNotice{}};

// Many column names are in mixed case. InterBase and Firebird fold an unquoted identifier to upper
// case, so in unquoted SQL MDFETipoCertificado and MDFETIPOCERTIFICADO mean the same column, while
// in a quoted name or in a comparison with a name read from the system tables the case counts. The
// key and test column MDFEFILIAL is wholly in upper case, as is MDFEPINCODE, which
// COLUNAS_SECRETAS_DFE names in the same spelling. MDFEEmitente_RNTRC and MDFEEmitente_TIPO leave
// out the third value, as a column need not have a description.
const TableDef EAMDFE{"EAMDFE", Grants::PublicSysdbaSystemuser, {
    {"MDFEFILIAL",                "VARCHAR(2) NOT NULL", "Filial da Configuração"},
    {"MDFECNPJ",                  "VARCHAR(300)",        "CNPJ"},
    {"MDFEUF",                    "VARCHAR(2)",          "UF"},
    {"MDFETipoCertificado",       "VARCHAR(300)",        "File ou SmartCard"},
    {"MDFEAmbiente",              "VARCHAR(300)",        "akHomologacao ou akProducao"},
    {"MDFEArquivoServidoresHom",  "VARCHAR(300)",        "Arquivo dos servidores de homologação"},
    {"MDFEArquivoServidoresProd", "VARCHAR(300)",        "Arquivo dos servidores de produção"},
    {"MDFENomeCertificado",       "VARCHAR(300)",        "Nome do Certificado"},
    {"MDFEDiretorioEsquemas",     "VARCHAR(300)",        "Diretório dos Schemas XML"},
    {"MDFEDiretorioTemplates",    "VARCHAR(300)",        "Diretório dos Templates"},
    {"MDFEDiretorioLog",          "VARCHAR(300)",        "Diretório de Logs"},
    {"MDFERepositorio",           "VARCHAR(300)",        "Diretório de Repositório"},
    {"MDFEVersaoManual",          "VARCHAR(300)",        "Versão"},
    {"MDFEValidarEsquema",        "VARCHAR(1)",          "Validar Esquema Antes de Envio"},
    {"MDFEPINCODE",               "VARCHAR(300)",        "Pin Code"},
    {"MDFEMaxSizeLoteEnvio",      "VARCHAR(300)",        "Max Size do Lote de Envio"},
    {"MDFEModoOperacao",          "VARCHAR(300)",        "Modo de Operação"},
    {"MDFEdir_MDFE",              "VARCHAR(300)",        "Diretório de armazenamento do XML"},
    {"MDFEFusoHorario",           "VARCHAR(300)",        "Fuso Horário"},
    {"MDFE_eMailEmpresa",         "VARCHAR(300)",        "E-mail da Empresa"},
    {"MDFE_nomeEmpresa",          "VARCHAR(300)",        "Nome da Empresa"},
    {"MDFEEmitente_RNTRC",        "VARCHAR(300)"},
    {"MDFEEmitente_TIPO",         "VARCHAR(1)"},
    {"MDFELogotipoEmitente",      "VARCHAR(300)",        "Logo Emitente"},
    {"MDFEModeloRetrato",         "VARCHAR(300)",        "Arquivo de Impressão"},
    {"MDFEFraseHomologacao",      "VARCHAR(300)",        "Frase de Homologação"},
    {"MDFEModeloPaisagem",        "VARCHAR(300)",        "Modelo Paisagem"},
}, Form::Full, TestColumn{"MDFEFILIAL"}, PrimaryKey{"MDFEFILIAL"},
   Description{"Tabela para armazenamento de configurações da emissão da MDFE"}, FailureNotice{}};

// REINFAmbiente has three named values instead of the two used by the other settings tables, so
// code that treats whatever is not akHomologacao as production would misread aKPreProducao; note
// the capital K in that value. The widths are narrower than elsewhere: REINFTipoCertificado holds
// 10 characters, and "SmartCard" already takes 9 of them. Creator carries the function's name as
// text because its spelling, CriarTabelaEASPEDReinf, differs in case from "CriarTabela" followed
// by the table name EASPEDREINF. The compiler does not check that text, so it must be changed
// together with the function.
const TableDef EASPEDREINF{"EASPEDREINF", Grants::PublicSysdbaSystemuser, {
    {"REINFFILIAL",             "VARCHAR(2) NOT NULL", "Filial da Configuração"},
    {"REINFTipoCertificado",    "VARCHAR(10)",         "File ou SmartCard"},
    {"REINFAmbiente",           "VARCHAR(30)",         "akHomologacao , aKPreProducao ou akProducao"},
    {"REINFNomeCertificado",    "VARCHAR(300)",        "Nome do Certificado"},
    {"REINFDiretorioEsquemas",  "VARCHAR(300)",        "Diretório dos Schemas XML"},
    {"REINFDiretorioTemplates", "VARCHAR(300)",        "Diretório dos Templates"},
    {"REINFDiretorioLog",       "VARCHAR(300)",        "Diretório de Logs"},
    {"REINFVersaoManual",       "VARCHAR(10)",         "Versão do Manual"},
    {"REINFPINCODE",            "VARCHAR(300)",        "Pin Code"},
}, Form::Full, TestColumn{"REINFFILIAL"}, PrimaryKey{"REINFFILIAL"},
   Description{"Tabela para armazenamento de configurações do SPED Reinf"}, FailureNotice{},
   Creator{"CriarTabelaEASPEDReinf"}};

// Key named by the server; GEN_CESEQUENCIA stands beside it for whoever inserts.
const TableDef ACEM14CE{"ACEM14CE", Grants::PublicSysdbaSystemuser, {
    {"CESEQUENCIA",    "INTEGER NOT NULL",    "Identificador do Registro"},
    {"MEDOCUMENTO",    "VARCHAR(6) NOT NULL", "FK ACEM1401 - Número do Documento"},
    {"MESERIE",        "VARCHAR(2) NOT NULL", "FK ACEM1401 - Série do Documento"},
    {"MEFILIAL",       "VARCHAR(2) NOT NULL", "FK ACEM1401 - Código da Filial do Documento"},
    {"CLCODIGO",       "VARCHAR(5) NOT NULL", "FK ACEM1401 - Código do Cliente do Documento"},
    {"OFCODIGO",       "VARCHAR(5) NOT NULL", "FK ACEM1401 - Código da Operação do Documento"},
    {"CEPROTOCOLO",    "VARCHAR(50)",         "Protocolo"},
    {"CEDATA",         "{TIMESTAMP}",         "Data"},
    {"CECODIGOMOTIVO", "INTEGER",             "Codigo do Motivo"},
    {"CEMOTIVO",       "VARCHAR(255)",        "Motivo"},
    {"CERECIBO",       "VARCHAR(15)",         "numero do Recibo"},
    {"CESITUACAO",     "VARCHAR(1)",          "Situação"},
    {"CEAUTORIZADO",   "VARCHAR(1)",          "Autorizado"},
    {"CENFECHAVE",     "VARCHAR(100)",        "Chave da NFCe"},
    {"CETIPOEVENTO",   "VARCHAR(10)",         "Tipo do Evento"},
    {"CEID",           "VARCHAR(10)",         "Identificador do Registro"},
}, Form::Full, TestColumn{"CESEQUENCIA"}, PrimaryKey{"CESEQUENCIA", ""},
   Indexes{{{"IDX_ACEM14CE_CEDATA", "CEDATA"}, {"IDX_ACEM14CE_VINCDOC", "MEDOCUMENTO, CLCODIGO, MESERIE, OFCODIGO, MEFILIAL"}}},
   Description{"Tabela que armazena transação da NFCe com o sefaz"}};

// One row per document fetched by NSU: the access key is unique, the NSU is read newest first.
const TableDef ACEM14EM{"ACEM14EM", Grants::PublicSysdbaSystemuser, {
    {"EMCODIGO",      "INTEGER NOT NULL", "Chave primaria"},
    {"EMNSU",         "INTEGER",          " Numero NSU SEFAZ"},
    {"EMSERIE",       "VARCHAR(3)",       "Serie NFe"},
    {"EMFILIAL",      "VARCHAR(2)",       "Filial"},
    {"EMCHAVE",       "VARCHAR(100)",     "Chave do XML"},
    {"EMCGCCPF",      "VARCHAR(20)",      "CPF CNPJ NFe"},
    {"EMIE",          "VARCHAR(20)",      "Inscricao Estadual NFe"},
    {"EMDOCUMENTO",   "VARCHAR(60)",      "Numero Documento NFe"},
    {"EMRAZAOSOCIAL", "VARCHAR(100)",     "Razao Solcial NFe"},
    {"EMSITNFE",      "VARCHAR(100)",     "Situacao NFe"},
    {"EMTOTNFE",      "DOUBLE PRECISION", "Valor Total NFe"},
    {"EMDATA",        "TIMESTAMP",        "Data NFe"},
}, Form::Full, TestColumn{"EMCODIGO"}, PrimaryKey{"EMCODIGO"},
   Indexes{{{"IDX_ACEM14EM_EMDATA", "EMDATA"}, {"IDX_ACEM14EM_EMCGCCPF", "EMCGCCPF"},
            {"IDX_ACEM14EM_EMCHAVE", "EMCHAVE", Index::Unique}, {"IDX_ACEM14EM_EMNSU", "EMNSU", Index::Descending}}},
   StampTrigger::Yes, Description{"Tabela para armazenamento da DFe"}};

// Links quantities received in an XML to items of a purchase order. IDX_ACOC80XML_OC is not
// unique, so one item may have several rows: 10 units ordered and delivered as 6 in one XML and 4
// in another take two rows, and the received quantity is the sum of XMLQUANTIDADE over the pair
// OCCODIGO, OCITSEQ. The index starts with OCCODIGO, so it also helps a search for a whole order,
// but not one by OCITSEQ alone. The "FK" in the descriptions is only text: this definition
// declares no foreign key, and both order columns may be null.
const TableDef ACOC80XML{"ACOC80XML", Grants::PublicSysdbaSystemuser, {
    {"XMLCODIGO",     "INTEGER NOT NULL", "Chave primaria"},
    {"OCCODIGO",      "INTEGER",          "FK ACOC80IT - Código da Ordem de Compra"},
    {"OCITSEQ",       "INTEGER",          "FK ACOC80IT - Sequencia do item da Ordem de Compra"},
    {"XMLQUANTIDADE", "DOUBLE PRECISION", "Quantidade recebida no XML"},
    {"XMLCHAVE",      "VARCHAR(100)",     "Chave do XML"},
}, Form::Full, TestColumn{"XMLCODIGO"}, PrimaryKey{"XMLCODIGO"},
   Indexes{{{"IDX_ACOC80XML_OC", "OCCODIGO, OCITSEQ"}}}, StampTrigger::Yes,
   Description{"Tabela para armazenamento das Quantidades do XML do Item da Ordem De Compra"}};

// Each entry is "TABLE.COLUMN" and must match a column defined above; nothing ties the text to the
// definitions, so a renamed column or a new secret one has to be entered here by hand. The list
// only names columns and neither protects nor reads any value. The elements point to string
// literals, which live as long as the program, so the pointers may be kept. Comparing one with ==
// compares addresses, not text: a search must compare the characters, for example through
// std::string or strcmp. The case of the names counts in such a comparison.
const std::vector<const char*> COLUNAS_SECRETAS_DFE{
    "EANFC.NFCTOKEN", "EASAT.SATCODIGOATIVACAO", "EACTE.CTESENHA", "EACTE.CTEPINCODE",
    "EAMDFE.MDFEPINCODE", "EASPEDREINF.REINFPINCODE",
};

// The definition contains columns and options but no rows, so a branch has no NFe settings until
// other code inserts them, and readers must expect to find none. This function makes no test of
// its own before the call and returns no result, so its caller cannot learn from it whether a
// table was created.
void CriarTabelaEANFE(Esquema& e) { e.Criar(EANFE); }
// Passes the definition on without a test of its own, in contrast to CriarTabelaEANFSE below. What
// happens when EAGNRE already exists is therefore decided inside Criar, on the basis of the
// definition, which names GNREFILIAL as its test column.
void CriarTabelaEAGNRE(Esquema& e) { e.Criar(EAGNRE); }

// Creates the NFSe settings table only when a test made here reports it missing. An existing table
// is left exactly as it is: a column added later to the EANFSE definition does not reach it
// through this function, and needs a separate step that alters the table.
void CriarTabelaEANFSE(Esquema& e)
{
    // The object needs its name. An unnamed temporary would be destroyed at the end of this
    // statement, before the test and the creation, whereas r lasts until the function returns by
    // either path. It is also called below to pass on the reason for the early return. The text
    // repeats the function's name by hand, so renaming the function means changing it here as
    // well.
    Rastro r(e, "CriarTabelaEANFSE");
    // The table and column are given as literals and are not taken from EANFSE, although
    // NFSEFILIAL is also the definition's TestColumn. If either name changes in the definition but
    // not here, the test looks for something that is never created, and the early return no longer
    // takes place for a table that exists.
    if (e.VerificaExistenciaTabelaCampo("EANFSE", "NFSEFILIAL")) {
        // Passes on the reason before leaving, so that a run that finds the table in place can be
        // told apart from one that went on to Criar.
        r("Saiu do procedimento, pois tabela já existe");
        // Leaves before Criar, so neither the columns nor the key nor the description of an
        // existing table is touched. r is destroyed on this path too.
        return;
    }
    // Reached only when the test above returned false. The definition names the same test column,
    // so the condition checked here and the one described to Criar have to stay in agreement.
    e.Criar(EANFSE);
}

// The key is the pair NFCFILIAL, NFCPADRAOCAIXA, both NOT NULL. Branch 01 with tills 1 and 2 has
// two rows, and a second row for 01 and till 1 is refused. A query that filters by branch alone
// can therefore return several configurations, so code that wants one till's settings must give
// both values. As the till number also serves as the series of the documents, changing it in a row
// changes more than the key. NFCTOKEN is one of the columns in COLUNAS_SECRETAS_DFE and must not
// be shown or written as plain text.
void CriarTabelaEANFC(Esquema& e) { e.Criar(EANFC); }
// As with EANFC, the key is branch and till together, so a search by SATFILIAL alone may find more
// than one row. The two CNPJ columns hold 18 characters, exactly the punctuated form: 14 positions
// plus two dots, a slash and a hyphen, as in 00.000.000/0000-00. The unpunctuated form of 14 fits
// too, so a comparison of CNPJs has to bring both sides to the same form first.
void CriarTabelaEASAT(Esquema& e) { e.Criar(EASAT); }
// The key is the branch alone, so all tills of a branch share one CTe configuration. Creating the
// table only provides the columns for the password and the PIN; whoever fills them must store the
// protected form.
void CriarTabelaEACTE(Esquema& e) { e.Criar(EACTE); }
// Here too there is one configuration per branch. The mixed-case names in the definition go to
// Criar as they are written, so code that builds SQL from the same names should treat them in one
// consistent way, either all quoted or all unquoted.
void CriarTabelaEAMDFE(Esquema& e) { e.Criar(EAMDFE); }
// The mixed case of this name is the one repeated in the definition's Creator option; the two must
// stay equal, letter for letter. C++ names are case-sensitive, so a caller must also write Reinf
// and not REINF.
void CriarTabelaEASPEDReinf(Esquema& e) { e.Criar(EASPEDREINF); }

// The generator is looked at on every call, also when the table is there.
void CriarTabelaACEM14CE(Esquema& e)
{
    // Declared first so that r exists during the work on the generator as well as on the table. It
    // is not called in this function, because there is no early return whose reason would have to
    // be passed on.
    Rastro r(e, "CriarTabelaACEM14CE");
    // CREATE GENERATOR fails when the name is already taken, so the statement must run only if the
    // generator is missing. Testing the generator separately from the table also covers a database
    // that has ACEM14CE but not GEN_CESEQUENCIA: the generator is then added, and the call to
    // Criar follows as usual.
    if (!e.ExisteGenerator("GEN_CESEQUENCIA")) {
        // The statement gives no start value, so the first GEN_ID(GEN_CESEQUENCIA, 1) yields 1,
        // the next one 2, and so on. Creating the generator does not connect it to the table: an
        // insert has to fetch the number itself and place it in CESEQUENCIA, which is NOT NULL.
        // Numbers drawn in a transaction that is rolled back are not given back, so gaps in the
        // sequence are normal and must not be taken for lost rows.
        e.ExecutaScriptSQL("CREATE GENERATOR GEN_CESEQUENCIA;");
        // In InterBase and Firebird a change to the structure takes full effect with the commit,
        // so the generator is committed before the table is dealt with. A retaining commit keeps
        // the transaction context open for what follows. The commit is inside the branch, so
        // nothing is committed here when the generator was already there. It also makes the two
        // steps independent: if creating the table fails afterwards, the generator stays, and a
        // later call skips this branch and goes straight to Criar.
        e.CommitRetaining();
    }
    // Runs on both paths, with a new or an existing generator, and comes last so that the number
    // source is ready before the table can receive rows. The five document columns are NOT NULL
    // and identify one document together; their index is not unique, so a document may have
    // several events, for example a row for its authorisation and another for its cancellation.
    // That index starts with MEDOCUMENTO and CLCODIGO, so a search by MEFILIAL alone gets no help
    // from it, while a search by period can use the index on CEDATA.
    e.Criar(ACEM14CE);
}

// The unique index on EMCHAVE refuses a second row with the same access key, so code that fetches
// a document again must look for its row first or handle the refusal. The index on EMNSU is
// descending because InterBase and Firebird read an index in one direction only: MAX(EMNSU) or an
// ORDER BY EMNSU DESC can use it, and with an ascending index they could not. Changing its
// direction would keep the results the same but make finding the latest NSU slower as the table
// grows.
void CriarTabelaACEM14EM(Esquema& e) { e.Criar(ACEM14EM); }
// The table depends on no other creator here, since its definition declares no foreign key to the
// order items. For the same reason, deleting an order item does not remove its rows through
// anything declared in this definition, and code that sums the received quantities should start
// from items that exist.
void CriarTabelaACOC80XML(Esquema& e) { e.Criar(ACOC80XML); }

} // namespace schema
